/*
 * Runs one statement through its connection, translating values per parameter into values per
 * marker. A statement enters and leaves the connection's set under the connection's mutex.
 */
#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/Driver.h"

namespace novaprox {

Statement::Statement(Connection& connection, const QString& sql)
    : connection_(&connection), sql_(parseParameters(sql, syntaxOf(connection.parameters))) {
    const std::lock_guard guard(connection.mutex_);
    connection.statements_.insert(this);
}

Statement::~Statement() {
    if (!connection_)
        return;
    const std::lock_guard guard(connection_->mutex_);
    // Released before the entry is erased, with the mutex still held.
    compiled_.reset();
    connection_->statements_.erase(this);
}

DriverStatement& Statement::compiled(Driver& driver) {
    // Prepared at the first execution, not in the constructor, and again whenever compiled_ has
    // been emptied.
    if (!compiled_)
        compiled_ = driver.prepare(sql_);
    return *compiled_;
}

ResultSet Statement::execute(const QVariantList& values) {
    if (!connection_)
        throw DatabaseError("The connection of this statement no longer exists");
    if (values.size() > sql_.names.size())
        throw DatabaseError(
            QString("%1 values for the %2 parameters of the statement").arg(values.size()).arg(sql_.names.size()));
    QVariantList markerValues;
    markerValues.reserve(sql_.markers.size());
    // A repeated parameter repeats its value: markers 0, 1, 0 with the single value 5 give 5,
    // null, 5.
    for (const qsizetype parameter : sql_.markers)
        markerValues.append(parameter < values.size() ? values[parameter] : QVariant());
    ResultSet result;
    connection_->runStatement([&](Driver& driver) { result = compiled(driver).execute(markerValues); });
    return result;
}

}  // namespace novaprox
