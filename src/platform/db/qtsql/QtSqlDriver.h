#pragma once

#include <QSqlDatabase>

#include "platform/db/Driver.h"

namespace novaprox {

/// MySQL and MariaDB, SQLite and PostgreSQL, through QtSql. Each driver holds a database connection of its own name.
class QtSqlDriver final : public Driver {
public:
    enum class Server { MySql, Sqlite, Postgres };

    explicit QtSqlDriver(Server server);
    ~QtSqlDriver() override;

    SqlSyntax syntax() const override { return server_ == Server::MySql ? SqlSyntax::MySql : SqlSyntax::Standard; }
    void open(const ConnectionParameters& parameters) override;
    void close() noexcept override;
    bool isOpen() const override { return database_.isOpen(); }
    void ping() override;
    QString serverVersion() override;

    void startTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override { return inTransaction_; }

    std::unique_ptr<DriverStatement> prepare(const ParameterizedSql& sql) override;

    /// The error that Qt reports, with the server's text and code, as a broken link when the server's code says so.
    DatabaseError errorOf(const QSqlError& error, bool mayHaveRun) const;
    QSqlDatabase& database() { return database_; }

private:
    void runCommand(const QString& sql, bool mayHaveRun);
    /// Commits or rolls back with `end`; `mayHaveRun` as for errorOf.
    void endTransaction(bool (QSqlDatabase::*end)(), bool mayHaveRun);

    Server server_;
    QString name_;
    QSqlDatabase database_;
    bool inTransaction_ = false;
};

}  // namespace novaprox
