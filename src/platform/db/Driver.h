#pragma once

#include <QVariantList>

#include <memory>

#include "platform/db/ConnectionParameters.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ResultSet.h"
#include "platform/db/SqlText.h"

namespace novaprox {

/// A statement compiled on one link; it dies before its driver.
class DriverStatement {
public:
    virtual ~DriverStatement() = default;
    /// Runs inside the driver's transaction, or in one of its own that commits when there is none. `markerValues`
    /// holds one value per marker of the text, in order.
    virtual ResultSet execute(const QVariantList& markerValues) = 0;
};

/// One link to a database server, as one kind of server speaks it. Connection calls it from one thread at a time.
///
/// A failure is a DatabaseError whose kind tells a broken link from a refusal.
class Driver {
public:
    virtual ~Driver() = default;

    virtual SqlSyntax syntax() const { return SqlSyntax::Standard; }
    /// Transactions that start after this is set wait for the locks of others.
    bool waitForLocks = false;

    virtual void open(const ConnectionParameters& parameters) = 0;
    /// Rolls an open transaction back; never raises.
    virtual void close() noexcept = 0;
    virtual bool isOpen() const = 0;
    virtual void ping() = 0;
    virtual QString serverVersion() = 0;
    /// Creates the database that the parameters name, and leaves the driver closed.
    virtual void createDatabase(const ConnectionParameters& parameters);
    /// Runs a statement that needs no open link, such as CREATE DATABASE; false when this one needs a link.
    virtual bool executeWithoutLink(const ConnectionParameters& parameters, const QString& sql);

    virtual void startTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    virtual std::unique_ptr<DriverStatement> prepare(const ParameterizedSql& sql) = 0;
};

/// The driver that the parameters' "DriverID" names, closed.
std::unique_ptr<Driver> createDriver(const ConnectionParameters& parameters);
/// The syntax of the driver that the parameters name.
SqlSyntax syntaxOf(const ConnectionParameters& parameters);

/// The dotted version number in a server's description, as "3.0.11.33637" in "LI-V3.0.11.33637 Firebird 3.0".
QString dottedVersion(const QString& description);

}  // namespace novaprox
