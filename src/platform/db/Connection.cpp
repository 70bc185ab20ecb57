#include "platform/db/Connection.h"

#include <QRegularExpression>

#include <thread>

#include "platform/db/Driver.h"
#include "platform/db/Statement.h"
#include "platform/db/firebird/FirebirdClient.h"

namespace novaprox {
namespace {

using Kind = DatabaseError::Kind;

constexpr int kDefaultRecoveryAttempts = 3;
/// How often one operation is run again on a link that replaced a broken one.
constexpr int kMostRestoredRuns = 3;
/// Between two failed attempts to replace a link, so that a server that is starting again has a moment.
constexpr auto kRecoveryPause = std::chrono::milliseconds(250);

/// The message of a transaction whose link broke; commit and rollback searchers know its first words.
const char* const kLostTransaction =
    "invalid transaction handle: the link to the database broke inside the transaction, which the server rolled back";

bool isLinkFailure(const DatabaseError& error) {
    return error.kind() != Kind::Refused;
}

/// What a script holds that only a tool obeys; the server would refuse it.
bool isToolCommand(const QString& statement) {
    static const QRegularExpression kToolCommand(
        R"(^\s*SET\s+(AUTODDL|SQL\s+DIALECT|NAMES|WARNINGS|ECHO|BAIL|LIST|HEADING|STATS|PLAN|COUNT|TIME)\b)",
        QRegularExpression::CaseInsensitiveOption);
    return kToolCommand.match(statement).hasMatch();
}

}  // namespace

void shutdownDatabaseClients() {
    firebird::Client::shutdownAll();
}

Connection::Connection(ConnectionParameters initialParameters) : parameters(std::move(initialParameters)) {}

Connection::~Connection() {
    // The observers let go first: one that works on another thread, such as the connection monitor, could otherwise
    // open the connection again between its closing and its end.
    std::map<const void*, std::function<void()>> observers;
    {
        const std::lock_guard guard(mutex_);
        observers.swap(destructionObservers_);
    }
    for (const auto& [observer, notify] : observers)
        notify();
    const std::lock_guard guard(mutex_);
    close();
    for (Statement* statement : statements_)
        statement->connection_ = nullptr;
    statements_.clear();
}

void Connection::open() {
    const std::lock_guard guard(mutex_);
    if (isConnected())
        return;
    dropLink();
    std::unique_ptr<Driver> driver = createDriver(parameters);
    driver->waitForLocks = options.waitForLocks;
    driver->open(parameters);
    driver_ = std::move(driver);
    if (afterConnect)
        afterConnect();
}

void Connection::close() {
    const std::lock_guard guard(mutex_);
    if (driver_ && driver_->isOpen()) {
        for (Statement* statement : statements_)
            statement->compiled_.reset();
        driver_->close();
        if (afterDisconnect)
            afterDisconnect();
    }
    driver_.reset();
    transaction_ = Transaction::None;
}

bool Connection::isConnected() const {
    const std::lock_guard guard(mutex_);
    return driver_ && driver_->isOpen();
}

void Connection::dropLink() {
    for (Statement* statement : statements_)
        statement->compiled_.reset();
    if (driver_)
        driver_->close();
    driver_.reset();
}

void Connection::ensureLink() {
    if (isConnected())
        return;
    if (!options.autoConnect)
        throw DatabaseError(QString("The connection %1 is closed").arg(name).simplified());
    open();
}

bool Connection::shouldRetry(const DatabaseError&, int attempt) const {
    return attempt <= kDefaultRecoveryAttempts;
}

void Connection::recover(DatabaseError error) {
    for (int attempt = 1;; ++attempt) {
        RecoveryAction action = RecoveryAction::Default;
        if (onRecover)
            onRecover(error, action);
        if (action == RecoveryAction::Default)
            action = shouldRetry(error, attempt) ? RecoveryAction::Retry : RecoveryAction::Fail;
        if (action == RecoveryAction::Fail) {
            if (onLost)
                onLost();
            // The latest failure tells best why the link could not be replaced.
            throw error;
        }
        if (attempt > 1)
            std::this_thread::sleep_for(kRecoveryPause);
        try {
            open();
            if (onRestored)
                onRestored();
            return;
        } catch (const DatabaseError& failure) {
            error = failure;
        }
    }
}

void Connection::run(const std::function<void(Driver&)>& operation) {
    const std::lock_guard guard(mutex_);
    ensureLink();
    // A server that takes new links but drops each one at once must not keep the operation going forever.
    for (int restored = 0;; ++restored) {
        try {
            driver_->waitForLocks = options.waitForLocks;
            operation(*driver_);
            return;
        } catch (const DatabaseError& error) {
            if (!isLinkFailure(error))
                throw;
            dropLink();
            if (transaction_ == Transaction::Open) {
                // The server rolled the transaction back with the link; what follows must not run outside it.
                transaction_ = Transaction::Lost;
                if (onLost)
                    onLost();
                throw;
            }
            if (error.kind() == Kind::OutcomeUnknown || !options.autoReconnect || restored >= kMostRestoredRuns) {
                if (onLost)
                    onLost();
                throw;
            }
            recover(error);
        }
    }
}

void Connection::runStatement(const std::function<void(Driver&)>& operation) {
    const std::lock_guard guard(mutex_);
    if (transaction_ == Transaction::Lost)
        throw DatabaseError(kLostTransaction, 0, Kind::ConnectionLost);
    run([&](Driver& driver) {
        if (!options.autoCommit && !driver.inTransaction()) {
            driver.startTransaction();
            transaction_ = Transaction::Open;
        }
        operation(driver);
    });
}

void Connection::ping() {
    run([](Driver& driver) { driver.ping(); });
}

void Connection::createDatabase() {
    const std::lock_guard guard(mutex_);
    if (isConnected())
        throw DatabaseError("The connection is open on a database already");
    createDriver(parameters)->createDatabase(parameters);
}

QString Connection::serverVersion() {
    QString version;
    run([&](Driver& driver) { version = driver.serverVersion(); });
    return version;
}

void Connection::startTransaction() {
    const std::lock_guard guard(mutex_);
    if (transaction_ != Transaction::None)
        throw DatabaseError("A transaction is already open");
    run([](Driver& driver) { driver.startTransaction(); });
    transaction_ = Transaction::Open;
}

void Connection::endTransaction(void (Driver::*end)()) {
    const std::lock_guard guard(mutex_);
    if (transaction_ == Transaction::Lost) {
        transaction_ = Transaction::None;
        throw DatabaseError(kLostTransaction, 0, Kind::ConnectionLost);
    }
    if (transaction_ == Transaction::None || !driver_ || !driver_->isOpen())
        throw DatabaseError("There is no transaction to end");
    try {
        // A link that broke before the commit was sent leaves no doubt: the server rolled the transaction back.
        // Only this round trip tells that from a commit whose answer was lost.
        if (end == &Driver::commit)
            driver_->ping();
        (driver_.get()->*end)();
        transaction_ = Transaction::None;
    } catch (const DatabaseError& error) {
        if (!isLinkFailure(error))
            throw;
        transaction_ = Transaction::None;
        dropLink();
        if (onLost)
            onLost();
        // Only a commit that may have reached the server has an unknown outcome; otherwise the server rolled back.
        if (error.kind() == Kind::OutcomeUnknown)
            throw;
        throw DatabaseError(QString(kLostTransaction) + " (" + error.Message() + ')', 0, Kind::ConnectionLost);
    }
}

void Connection::commit() {
    endTransaction(&Driver::commit);
}

void Connection::rollback() {
    endTransaction(&Driver::rollback);
}

bool Connection::inTransaction() const {
    const std::lock_guard guard(mutex_);
    return transaction_ != Transaction::None;
}

ResultSet Connection::execute(const QString& sql, const QVariantList& values) {
    const std::lock_guard guard(mutex_);
    Statement statement(*this, sql);
    return statement.execute(values);
}

std::unique_ptr<Statement> Connection::prepare(const QString& sql) {
    const std::lock_guard guard(mutex_);
    std::unique_ptr<Statement> statement(new Statement(*this, sql));
    runStatement([&](Driver& driver) { statement->compiled(driver); });
    return statement;
}

void Connection::executeScript(const QString& script) {
    const std::lock_guard guard(mutex_);
    for (const QString& statement : splitScript(script, syntaxOf(parameters))) {
        const QString keyword = leadingKeyword(statement);
        if (isToolCommand(statement))
            continue;
        if ((keyword == "COMMIT" || keyword == "ROLLBACK") &&
            statement.simplified().split(' ').size() <= 2) {  // COMMIT [WORK], not a procedure named so
            if (transaction_ != Transaction::None)
                keyword == "COMMIT" ? commit() : rollback();
            continue;
        }
        if (keyword == "CREATE" && !isConnected() &&
            createDriver(parameters)->executeWithoutLink(parameters, statement))
            continue;
        execute(statement);
    }
}

std::unique_lock<std::recursive_mutex> Connection::lock() const {
    return std::unique_lock(mutex_);
}

void Connection::addDestructionObserver(const void* observer, std::function<void()> notify) {
    const std::lock_guard guard(mutex_);
    destructionObservers_[observer] = std::move(notify);
}

void Connection::removeDestructionObserver(const void* observer) {
    const std::lock_guard guard(mutex_);
    destructionObservers_.erase(observer);
}

}  // namespace novaprox
