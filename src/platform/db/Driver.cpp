/*
 * Turns the DriverID setting into a driver object and an SQL syntax, and supplies what a driver
 * does when it does not override the optional operations.
 */
#include "platform/db/Driver.h"

#include <QRegularExpression>

#include "platform/db/firebird/FirebirdDriver.h"
#include "platform/db/qtsql/QtSqlDriver.h"

namespace novaprox {

void Driver::createDatabase(const ConnectionParameters& parameters) {
    throw DatabaseError(
        QString("Creating a database is not supported for driver \"%1\"").arg(parameters.value("DriverID")));
}

// False sends Connection::executeScript on to execute(), which needs a link.
bool Driver::executeWithoutLink(const ConnectionParameters&, const QString&) {
    return false;
}

std::unique_ptr<Driver> createDriver(const ConnectionParameters& parameters) {
    // Trimming and upper case make " fb " select Firebird; the error below quotes the text as it
    // was given.
    const QString id = parameters.value("DriverID").trimmed().toUpper();
    if (id == "FB")
        return std::make_unique<firebird::FirebirdDriver>();
    if (id == "MYSQL")
        return std::make_unique<QtSqlDriver>(QtSqlDriver::Server::MySql);
    if (id == "SQLITE")
        return std::make_unique<QtSqlDriver>(QtSqlDriver::Server::Sqlite);
    if (id == "PG")
        return std::make_unique<QtSqlDriver>(QtSqlDriver::Server::Postgres);
    throw DatabaseError(QString("Unknown database driver \"%1\"").arg(parameters.value("DriverID")));
}

// Unlike createDriver, an unknown or absent DriverID raises nothing here and counts as standard
// SQL.
SqlSyntax syntaxOf(const ConnectionParameters& parameters) {
    return parameters.value("DriverID").trimmed().compare("MySQL", Qt::CaseInsensitive) == 0 ? SqlSyntax::MySql
                                                                                             : SqlSyntax::Standard;
}

QString dottedVersion(const QString& description) {
    static const QRegularExpression kVersion(R"(\d+(\.\d+)+)");
    const QRegularExpressionMatch match = kVersion.match(description);
    // A description without a dot between digits, such as "17", comes back whole.
    return match.hasMatch() ? match.captured() : description;
}

}  // namespace novaprox
