/*
 * Runs MySQL, SQLite and PostgreSQL links through QtSql. open registers a QSqlDatabase under
 * name_, connects and sends the session settings; prepare then hands out statements that send SQL
 * on that connection and copy the rows into a ResultSet, with values and column types converted on
 * the way. Failures on an open link pass through errorOf, where the server kind and mayHaveRun
 * decide between a refusal, a lost link and an unknown outcome. Statements keep a reference to the
 * driver and a query on its connection, so destroy them before closing the driver.
 */
#include "platform/db/qtsql/QtSqlDriver.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

#include "platform/text/DateTime.h"
#include "platform/text/Variant.h"

namespace novaprox {
namespace {

using Kind = DatabaseError::Kind;

/// MySQL's codes for a link that broke: before the statement reached the server, and while it ran.
constexpr qint64 kMySqlServerGone = 2006;
constexpr qint64 kMySqlServerLost = 2013;
constexpr qint64 kMySqlLostAtConnect = 2055;
constexpr qint64 kMySqlInteractionTimeout = 4031;
/// MySQL's field type of the TEXT and BLOB families.
constexpr int kMySqlBlobType = 252;

// The caller negates this into mayHaveRun: a link that breaks during an UPDATE may have changed
// data, one that breaks during a SELECT has not. The comparison is case-sensitive, so it counts on
// leadingKeyword giving upper case.
bool onlyReads(const QString& sql) {
    static const QStringList kReading = {"SELECT", "WITH", "SHOW", "DESCRIBE", "EXPLAIN", "PRAGMA", "VALUES"};
    return kReading.contains(leadingKeyword(sql));
}

// Qt's database plugins do not know the program's DateTime, so it is bound as a QDateTime; a null
// becomes an invalid QVariant, which binds as SQL NULL.
QVariant toQt(const QVariant& value) {
    switch (kindOf(value)) {
        case VariantKind::Null: return {};
        case VariantKind::DateTime: return variantToDateTime(value).toQDateTime();
        default: return value;
    }
}

QVariant fromQt(const QVariant& value) {
    // Must come before the switch: Qt marks a NULL field as a typed null, and converting that
    // would turn a NULL integer into 0.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
        case QMetaType::QDate: return QVariant(DateTime(value.toDate()));
        case QMetaType::QTime: {
            const QTime time = value.toTime();
            return QVariant(DateTime::fromTime(time.hour(), time.minute(), time.second(), time.msec()));
        }
        case QMetaType::QDateTime: return QVariant(DateTime(value.toDateTime()));
        // Widened to 64 bits, so 4294967295 keeps its value instead of turning negative.
        case QMetaType::UInt: return QVariant(static_cast<qlonglong>(value.toUInt()));
        case QMetaType::ULongLong: return QVariant(static_cast<qlonglong>(value.toULongLong()));
        case QMetaType::Float: return QVariant(value.toDouble());
        default: return value;
    }
}

ColumnType columnTypeOf(const QSqlField& field, QtSqlDriver::Server server) {
    switch (field.metaType().id()) {
        case QMetaType::Bool: return ColumnType::Boolean;
        case QMetaType::Short:
        case QMetaType::UShort: return ColumnType::SmallInt;
        case QMetaType::Int: return ColumnType::Integer;
        // UInt joins the 64-bit types because its upper half does not fit Integer; fromQt widens
        // its values to match.
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: return ColumnType::BigInt;
        case QMetaType::Float:
        case QMetaType::Double: return ColumnType::Float;
        case QMetaType::QDate: return ColumnType::Date;
        case QMetaType::QTime: return ColumnType::Time;
        case QMetaType::QDateTime: return ColumnType::Timestamp;
        case QMetaType::QByteArray: return ColumnType::Blob;
        default:
            // Type 252 covers both TEXT and BLOB. Binary columns have already left through the
            // QByteArray case, so a 252 that arrives here holds text and becomes Memo, while a
            // VARCHAR stays Text.
            return server == QtSqlDriver::Server::MySql && field.typeID() == kMySqlBlobType ? ColumnType::Memo
                                                                                            : ColumnType::Text;
    }
}

/// A statement on a QtSql link. One with no parameters goes as plain text, which every statement allows.
class QtSqlStatement final : public DriverStatement {
public:
    QtSqlStatement(QtSqlDriver& driver, QtSqlDriver::Server server, const ParameterizedSql& sql)
        : driver_(driver), server_(server), text_(sql.text), markers_(sql.markers.size()), query_(driver.database()) {
        // Has to be set before the query is prepared or run. It spares Qt from caching rows, and
        // is enough because execute walks the result once with next().
        query_.setForwardOnly(true);
        // Decimal values arrive as double rather than as strings.
        query_.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        // Preparing changes no data, hence the false: a link lost here is ConnectionLost, never
        // OutcomeUnknown.
        if (markers_ > 0 && !query_.prepare(text_))
            throw driver_.errorOf(query_.lastError(), false);
    }

    // Binds the values by position, runs the statement and reads the whole result into memory, so
    // the ResultSet no longer depends on the query. The count is checked first because the binding
    // loop indexes markerValues up to markers_.
    ResultSet execute(const QVariantList& markerValues) override {
        if (markerValues.size() != markers_)
            throw DatabaseError(QString("%1 values for %2 parameters").arg(markerValues.size()).arg(markers_));
        bool ran = false;
        if (markers_ > 0) {
            for (qsizetype index = 0; index < markers_; ++index)
                query_.bindValue(static_cast<int>(index), toQt(markerValues[index]));
            ran = query_.exec();
        } else {
            ran = query_.exec(text_);
        }
        if (!ran)
            throw driver_.errorOf(query_.lastError(), !onlyReads(text_));

        ResultSet result;
        if (query_.isSelect()) {
            const QSqlRecord record = query_.record();
            const int count = record.count();
            result.columns.reserve(count);
            for (int index = 0; index < count; ++index) {
                const QSqlField field = record.field(index);
                Column column;
                column.name = field.name();
                column.type = columnTypeOf(field, server_);
                // Qt reports an unknown length or precision as a negative number; both are stored
                // as 0.
                column.size = column.type == ColumnType::Text && field.length() > 0 ? field.length() : 0;
                column.scale = column.type == ColumnType::Float && field.precision() > 0 ? field.precision() : 0;
                // A field whose status Qt does not know counts as nullable; only a definite
                // Required rules nulls out.
                column.nullable = field.requiredStatus() != QSqlField::Required;
                column.table = field.tableName();
                // A computed column such as COUNT(*) has no table, and so gets no origin either.
                column.origin = column.table.isEmpty() ? QString() : field.name();
                result.columns.push_back(std::move(column));
            }
            while (query_.next()) {
                Row row(count);
                for (int index = 0; index < count; ++index)
                    row[index] = fromQt(query_.value(index));
                result.rows.push_back(std::move(row));
            }
            // next() returns false at the end of the rows and also when fetching fails; only
            // lastError tells a complete result from one cut short.
            if (query_.lastError().isValid())
                throw driver_.errorOf(query_.lastError(), false);
        } else {
            // Qt answers -1 when the number of rows cannot be told, which becomes 0.
            result.affectedRows = std::max(query_.numRowsAffected(), 0);
        }
        // Lets go of the result set but keeps the prepared statement, so execute can be called
        // again with other values.
        query_.finish();
        return result;
    }

private:
    QtSqlDriver& driver_;
    QtSqlDriver::Server server_;
    QString text_;
    qsizetype markers_;
    QSqlQuery query_;
};

/// A pragma of the SQLite settings: a name and perhaps a plain value, nothing that could run another statement.
QString checkedPragma(const QString& text) {
    static const QRegularExpression kPragma(R"(^\s*(\w+)\s*(=\s*[\w.\-]+)?\s*$)");
    const QRegularExpressionMatch match = kPragma.match(text);
    if (!match.hasMatch())
        throw DatabaseError(QString("Invalid SQLite setting \"%1\"").arg(text));
    return "PRAGMA " + text.trimmed();
}

}  // namespace

// Qt keeps connections in a process-wide table by name, and adding a name twice replaces the
// first. The atomic counter keeps the names apart even when drivers are built on several threads:
// novaprox-db-1, novaprox-db-2 and so on.
QtSqlDriver::QtSqlDriver(Server server) : server_(server) {
    static std::atomic<quint64> counter{0};
    name_ = QString("novaprox-db-%1").arg(++counter);
}

QtSqlDriver::~QtSqlDriver() {
    close();
}

// Closes the previous link first, so a failed open leaves the driver closed, not on its old link.
// The connect options must be set before database_.open(), which is when Qt reads them.
void QtSqlDriver::open(const ConnectionParameters& parameters) {
    close();
    const char* type = server_ == Server::MySql ? "QMYSQL" : server_ == Server::Sqlite ? "QSQLITE" : "QPSQL";
    database_ = QSqlDatabase::addDatabase(type, name_);
    // Invalid here means that Qt has no usable plugin of this type. The name may still be
    // registered; the next close removes it.
    if (!database_.isValid())
        throw DatabaseError(QString("Cannot load vendor library [%1]").arg(type));
    database_.setDatabaseName(parameters.value("Database"));
    QStringList options;
    if (server_ == Server::Sqlite) {
        if (parameters.value("OpenMode").compare("ReadOnly", Qt::CaseInsensitive) == 0)
            options << "QSQLITE_OPEN_READONLY";
        if (parameters.isOn("SharedCache"))
            options << "QSQLITE_ENABLE_SHARED_CACHE";
        // In milliseconds: a locked database is retried for up to ten seconds, or reported at once
        // with 0.
        options << QString("QSQLITE_BUSY_TIMEOUT=%1").arg(waitForLocks ? 10000 : 0);
    } else {
        database_.setHostName(parameters.value("Server"));
        const int port = parameters.value("Port").toInt();
        if (port > 0)
            database_.setPort(port);
        database_.setUserName(parameters.value("User_Name"));
        database_.setPassword(parameters.value("Password"));
        if (server_ == Server::MySql) {
            // A missing or non-numeric LoginTimeout reads as 0 and falls back to 15 seconds.
            const int login = parameters.value("LoginTimeout").toInt();
            options << QString("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(login > 0 ? login : 15);
            // A read or write that the server leaves unanswered fails after that many seconds.
            if (const int seconds = parameters.value("ReadTimeout").toInt(); seconds > 0)
                options << QString("MYSQL_OPT_READ_TIMEOUT=%1").arg(seconds);
            if (const int seconds = parameters.value("WriteTimeout").toInt(); seconds > 0)
                options << QString("MYSQL_OPT_WRITE_TIMEOUT=%1").arg(seconds);
        } else {
            options << "connect_timeout=15";
        }
    }
    database_.setConnectOptions(options.join(';'));
    // The error is copied out before close(), which drops the connection it is read from.
    if (!database_.open()) {
        // Failing to open loses nothing, whatever the code says.
        const QSqlError error = database_.lastError();
        const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        close();
        throw DatabaseError(text.trimmed(), error.nativeErrorCode().toLongLong(), Kind::Refused);
    }
    // A session setting that fails closes the link again, so callers get either a fully configured
    // link or none.
    try {
        if (server_ == Server::MySql) {
            runCommand("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED", false);
            if (!waitForLocks)
                runCommand("SET SESSION innodb_lock_wait_timeout = 1", false);
        } else if (server_ == Server::Postgres) {
            runCommand("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL READ COMMITTED", false);
            // PostgreSQL takes the bare number as milliseconds, and 0 would switch the limit off,
            // so 1 is the shortest wait. The MySQL setting above counts in seconds.
            if (!waitForLocks)
                runCommand("SET lock_timeout = 1", false);
        } else {
            const std::pair<const char*, const char*> kModes[] = {{"LockingMode", "locking_mode"},
                                                                  {"JournalMode", "journal_mode"}};
            for (const auto& [parameter, pragma] : kModes) {
                const QString value = parameters.value(parameter).trimmed();
                if (!value.isEmpty())
                    runCommand(checkedPragma(QString("%1=%2").arg(pragma, value)), false);
            }
            for (const QString& pragma : parameters.value("SQLiteAdvanced").split(';', Qt::SkipEmptyParts))
                runCommand(checkedPragma(pragma), false);
        }
    } catch (...) {
        close();
        throw;
    }
}

// Can be called repeatedly, and on a driver that was never opened. An open transaction is rolled
// back, not committed.
void QtSqlDriver::close() noexcept {
    if (database_.isValid()) {
        if (database_.isOpen() && inTransaction_)
            database_.rollback();
        database_.close();
    }
    inTransaction_ = false;
    // removeDatabase expects no handle on the connection to be left, so the member lets go of its
    // own before the name is removed.
    database_ = QSqlDatabase();
    if (QSqlDatabase::contains(name_))
        QSqlDatabase::removeDatabase(name_);
}

void QtSqlDriver::runCommand(const QString& sql, bool mayHaveRun) {
    QSqlQuery query(database_);
    if (!query.exec(sql))
        throw errorOf(query.lastError(), mayHaveRun);
}

// With mayHaveRun true on MySQL, 2013 gives OutcomeUnknown, 2006 gives ConnectionLost because the
// statement never reached the server, and 1062, a duplicate key, stays Refused. SQLite has no link
// to lose, so its errors are always Refused.
DatabaseError QtSqlDriver::errorOf(const QSqlError& error, bool mayHaveRun) const {
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool numeric = false;
    // PostgreSQL's codes are five characters and not always digits: "23505" is kept as a number,
    // while "42P01" does not convert and is reported as 0.
    const qint64 code = error.nativeErrorCode().toLongLong(&numeric);
    bool broken = false;
    bool beforeRunning = false;
    if (server_ == Server::MySql) {
        broken = code == kMySqlServerGone || code == kMySqlServerLost || code == kMySqlLostAtConnect ||
                 code == kMySqlInteractionTimeout;
        beforeRunning = code == kMySqlServerGone;
    } else if (server_ == Server::Postgres) {
        const QString state = error.nativeErrorCode();
        // Class 08 holds the connection exceptions and 57P01 is a shutdown by the administrator.
        // The texts catch breaks that the client library notices itself, for which the server sent
        // no code.
        broken = state.startsWith("08") || state == "57P01" || text.contains("server closed the connection") ||
                 text.contains("no connection to the server");
    }
    Kind kind = Kind::Refused;
    if (broken)
        kind = mayHaveRun && !beforeRunning ? Kind::OutcomeUnknown : Kind::ConnectionLost;
    return DatabaseError(text.trimmed(), numeric ? code : 0, kind);
}

void QtSqlDriver::ping() {
    runCommand("SELECT 1", false);
}

QString QtSqlDriver::serverVersion() {
    const char* sql = server_ == Server::MySql    ? "SELECT VERSION()"
                      : server_ == Server::Sqlite ? "SELECT sqlite_version()"
                                                  : "SHOW server_version";
    QSqlQuery query(database_);
    // A query that runs but returns no row is raised as an error too.
    if (!query.exec(sql) || !query.next())
        throw errorOf(query.lastError(), false);
    return dottedVersion(query.value(0).toString());
}

void QtSqlDriver::startTransaction() {
    if (inTransaction_)
        throw DatabaseError("A transaction is already open");
    // The flag is set only once the server has accepted, so a failed start leaves nothing for
    // close to roll back.
    if (!database_.transaction())
        throw errorOf(database_.lastError(), false);
    inTransaction_ = true;
}

void QtSqlDriver::commit() {
    // A link lost during a commit leaves it open whether the work was saved, so it may raise
    // OutcomeUnknown. A rollback passes false, since the server discards the work of a broken link
    // anyway.
    endTransaction(&QSqlDatabase::commit, true);
}

void QtSqlDriver::rollback() {
    endTransaction(&QSqlDatabase::rollback, false);
}

// After a commit lost with MySQL's 2013 the flag is cleared, so inTransaction() turns false; after
// a refused commit it stays set and the caller can still roll back.
void QtSqlDriver::endTransaction(bool (QSqlDatabase::*end)(), bool mayHaveRun) {
    if (!(database_.*end)()) {
        const DatabaseError error = errorOf(database_.lastError(), mayHaveRun);
        // A refusal leaves the transaction open, to be ended again; anything else has ended it.
        if (error.kind() != Kind::Refused)
            inTransaction_ = false;
        throw error;
    }
    inTransaction_ = false;
}

// A statement with markers is prepared by the server here, so bad SQL raises now; one without
// markers first reaches the server in execute.
std::unique_ptr<DriverStatement> QtSqlDriver::prepare(const ParameterizedSql& sql) {
    return std::make_unique<QtSqlStatement>(*this, server_, sql);
}

}  // namespace novaprox
