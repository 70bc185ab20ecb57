#pragma once

#include <QVariantList>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/db/ConnectionParameters.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ResultSet.h"

namespace novaprox {

class Driver;
class Statement;

struct ConnectionOptions {
    /// Outside an explicit transaction each statement commits by itself. When off, the first
    /// statement starts a transaction that the caller must end.
    bool autoCommit = true;
    /// An operation on a closed connection opens it.
    bool autoConnect = true;
    /// An operation that finds the link broken opens a new one.
    bool autoReconnect = false;
    /// A statement that meets another transaction's lock waits for it instead of failing.
    bool waitForLocks = false;
};

enum class RecoveryAction { Default, Fail, Retry };

/// A connection to one database. Transactions are read committed, and failures are DatabaseError.
///
/// Any thread may call the operations, which take turns; the public members are set before that.
/// When the link breaks inside a transaction, every statement fails until commit(), rollback() or
/// close() ends it; the first two then fail with "invalid transaction handle".
class Connection {
public:
    explicit Connection(ConnectionParameters initialParameters = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// What logs call this connection.
    QString name;
    /// Read each time the connection opens.
    ConnectionParameters parameters;
    ConnectionOptions options;

    std::function<void()> afterConnect;
    /// Runs while inTransaction() still tells whether the closing rolled a transaction back.
    std::function<void()> afterDisconnect;
    /// Asked before each attempt to replace a broken link; the default is three attempts.
    std::function<void(const DatabaseError& error, RecoveryAction& action)> onRecover;
    std::function<void()> onRestored;
    /// The link broke and was not replaced.
    std::function<void()> onLost;

    /// Does nothing when the connection is open.
    void open();
    /// Rolls an open transaction back and closes; does nothing when the connection is closed.
    void close();
    bool isConnected() const;
    /// Makes a round trip to the server, and raises when that fails even after recovery.
    void ping();
    /// Creates the Firebird database that the parameters name, never over an existing one.
    void createDatabase();
    /// The server's version in dotted form.
    QString serverVersion();

    void startTransaction();
    /// A commit that the server refuses leaves the transaction open. One whose link broke ends it: with "invalid
    /// transaction handle" when the commit cannot have reached the server, else as DatabaseError::OutcomeUnknown.
    void commit();
    void rollback();
    bool inTransaction() const;

    /// Runs one statement and fetches all its rows; Statement::execute says how `values` are bound.
    ResultSet execute(const QString& sql, const QVariantList& values = {});
    /// Compiles a statement that is to be run many times.
    std::unique_ptr<Statement> prepare(const QString& sql);
    /// Runs statements separated by ";" (or by what SET TERM chose), up to the first that fails.
    void executeScript(const QString& script);

    /// Keeps other threads off the connection, for work that spans several calls.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const;

    /// Has `notify` called as the connection begins its destruction, before it closes, unless `observer` is removed
    /// before.
    void addDestructionObserver(const void* observer, std::function<void()> notify);
    void removeDestructionObserver(const void* observer);

private:
    friend class Statement;

    enum class Transaction { None, Open, Lost };

    void run(const std::function<void(Driver&)>& operation);
    void runStatement(const std::function<void(Driver&)>& operation);
    void endTransaction(void (Driver::*end)());
    void ensureLink();
    /// Replaces a broken link as onRecover allows, or raises the latest failure.
    void recover(DatabaseError error);
    bool shouldRetry(const DatabaseError& error, int attempt) const;
    void dropLink();

    mutable std::recursive_mutex mutex_;
    std::unique_ptr<Driver> driver_;
    Transaction transaction_ = Transaction::None;
    std::set<Statement*> statements_;
    std::map<const void*, std::function<void()>> destructionObservers_;
};

/// Ends the threads that the database client libraries run, at the end of a program and after every connection and
/// event alerter is gone.
void shutdownDatabaseClients();

}  // namespace novaprox
