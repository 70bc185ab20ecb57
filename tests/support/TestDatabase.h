#pragma once

#include "platform/db/Connection.h"
#include "support/DatabaseServer.h"

namespace novaprox {

/// A fresh Firebird database (charset NONE) that lasts as long as the object.
class TestDatabase {
public:
    /// `schemas` name scripts of tests/schema, without ".sql", which are run in this order. Each
    /// list is built once and then copied, so a large schema costs a test nothing.
    explicit TestDatabase(const QStringList& schemas = {}, FirebirdServer& server = FirebirdServer::shared());
    ~TestDatabase();

    const QString& path() const { return path_; }
    int port() const { return server_.port(); }
    ConnectionParameters parameters() const { return server_.parameters(path_); }

    /// A connection that the fixture owns; it opens on first use.
    Connection& connection() { return connection_; }
    /// Shorthands on connection().
    ResultSet execute(const QString& sql, const QVariantList& values = {});
    QVariant scalar(const QString& sql, const QVariantList& values = {});

    /// Points the SGBD section and the database's `section` of a SERVIDOR.ini at this database.
    void writeServerIni(const QString& iniPath, const QString& section = "RETAGUARDA") const;

private:
    FirebirdServer& server_;
    QString path_;
    Connection connection_;
};

/// A fresh MariaDB database that lasts as long as the object.
class TestMariaDatabase {
public:
    /// `schemas` name scripts of tests/schema, without ".sql". Without a `name` the database gets
    /// a unique one; a fixed name needs a server of the test's own.
    explicit TestMariaDatabase(const QStringList& schemas = {}, MariaDbServer& server = MariaDbServer::shared(),
                               const QString& name = {});
    ~TestMariaDatabase();

    const QString& name() const { return name_; }
    ConnectionParameters parameters() const { return server_.parameters(name_); }
    /// A connection with every privilege; it opens on first use.
    Connection& connection() { return connection_; }

private:
    MariaDbServer& server_;
    QString name_;
    Connection connection_;
};

}  // namespace novaprox
