#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace novaprox {

/// The ordered "Name=value" settings of a connection; names ignore letter case.
///
/// Every driver reads "DriverID" (FB, MySQL, PG or SQLite) and "Database"; the three servers also
/// "Server", "Port", "User_Name" and "Password". Firebird adds "Protocol", "CharacterSet",
/// "SQLDialect", "VendorLib" (the client library's file) and "CreateDatabase" ("Yes" creates a
/// database that does not exist). MySQL adds "LoginTimeout" (15 by default), "ReadTimeout" and "WriteTimeout", in
/// seconds. SQLite adds "OpenMode", "SharedCache", "LockingMode", "JournalMode" and "SQLiteAdvanced" (pragmas separated
/// by ";"). Other names are only kept.
class ConnectionParameters {
public:
    using Entry = std::pair<QString, QString>;

    ConnectionParameters() = default;
    ConnectionParameters(std::initializer_list<Entry> entries);

    /// Empty when the parameter is absent.
    QString value(const QString& name) const;
    /// True for "Yes" and "True".
    bool isOn(const QString& name) const;
    /// Replaces the parameter or appends it; an empty value removes it.
    void set(const QString& name, const QString& value);
    void clear() { entries_.clear(); }
    /// One "Name=value" per parameter, the password included.
    QStringList lines() const;

private:
    qsizetype indexOf(const QString& name) const;

    QList<Entry> entries_;
};

}  // namespace novaprox
