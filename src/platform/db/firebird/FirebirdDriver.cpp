/*
 * Runs SQL on a Firebird server through the functions of a loaded client library and turns its
 * descriptors, handles and status vectors into the program's rows, values and exceptions.
 * Connection parameters become an address, an encoding and a parameter block, which attach a
 * database; a statement is then compiled on that link, its markers are bound, and its rows are
 * read back from one shared buffer. A statement runs in the driver's open transaction or, when
 * there is none, in one of its own that it commits or rolls back before it returns. Server
 * failures are kept in a status vector and thrown as DatabaseError, with a kind that tells a
 * refusal from a broken link. Statements hold a reference to their driver, so the driver has to
 * outlive them.
 */
#include "platform/db/firebird/FirebirdDriver.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

#include "platform/text/DateTime.h"
#include "platform/text/Variant.h"
#include "platform/text/Windows1252.h"

namespace novaprox::firebird {
namespace {

using Kind = DatabaseError::Kind;

constexpr short kCharsetNone = 0;
constexpr short kCharsetOctets = 1;
constexpr short kCharsetUnicodeFss = 3;
constexpr short kCharsetUtf8 = 4;
constexpr short kCharsetWin1252 = 53;
/// The day of 30 December 1899, where DateTime counts from, as the server counts days (from 17 November 1858).
constexpr qint64 kDayZero = 15018;
/// The server keeps times in units of 100 microseconds.
constexpr qint64 kTimeUnitsPerMillisecond = 10;
// Segment lengths travel as unsigned short, so this must stay below 65536. It is also the size of
// a stack buffer in readBlob.
constexpr int kSegmentSize = 32 * 1024;

/// One database of a transaction, as isc_start_multiple reads it.
struct TransactionElement {
    isc_db_handle* database;
    int length;
    const char* block;
};

// Tells codes that mean the attachment is gone, including a database or attachment that was shut
// down, from codes by which a living server refuses a request. Status::linkBroken applies it to
// each error code in a vector.
bool isLinkCode(ISC_STATUS code) {
    switch (code) {
        case isc_network_error:
        case isc_net_read_err:
        case isc_net_write_err:
        case isc_lost_db_connection:
        case isc_conn_lost:
        case isc_shutdown:
        case isc_att_shutdown: return true;
        default: return false;
    }
}

// Writes one item of a parameter block: tag, one length byte, then the bytes. The single length
// byte limits a value to 255 bytes.
void appendItem(QByteArray& block, char item, const QByteArray& value) {
    block += item;
    block += static_cast<char>(value.size());
    block += value;
}

// Writes a four-byte integer item with the low byte first, whatever the byte order of the machine.
// A page size of 8192 gives the tag, then 4, 0, 32, 0, 0.
void appendInteger(QByteArray& block, char item, quint32 value) {
    block += item;
    block += static_cast<char>(4);
    for (int shift = 0; shift < 32; shift += 8)
        block += static_cast<char>((value >> shift) & 0xFF);
}

// Decodes the integers in the server's information answers, lengths and values alike. The bytes 34
// 12 (hex) give 4660, and FF FF gives 65535 - 65536 = -1. A size of 0 gives 0; with 8 bytes the
// top bit is already the sign, so no extension is needed.
qint64 readInteger(const char* bytes, int size) {
    qint64 value = 0;
    for (int index = 0; index < size; ++index)
        value |= static_cast<qint64>(static_cast<unsigned char>(bytes[index])) << (8 * index);
    // Little-endian with sign: extend from the last byte read.
    if (size > 0 && size < 8 && (static_cast<unsigned char>(bytes[size - 1]) & 0x80))
        value -= qint64(1) << (8 * size);
    return value;
}

/// An XSQLDA with room for `count` variables.
class Descriptor {
public:
    explicit Descriptor(int count = 1) { resize(count); }

    // Clears the whole descriptor, so earlier descriptions and data pointers are lost and have to
    // be filled in again. A count of 0 still gets room for one variable.
    void resize(int count) {
        count = std::max(count, 1);
        storage_.assign(XSQLDA_LENGTH(count), 0);
        get()->version = SQLDA_VERSION1;
        get()->sqln = static_cast<ISC_SHORT>(count);
    }
    XSQLDA* get() { return reinterpret_cast<XSQLDA*>(storage_.data()); }
    const XSQLDA* get() const { return reinterpret_cast<const XSQLDA*>(storage_.data()); }
    int size() const { return get()->sqld; }
    // The server sets sqld to the number of variables it has, even when that exceeds the room in
    // sqln. Then only the count can be used, and the descriptor must be enlarged and described
    // again.
    bool complete() const { return get()->sqld <= get()->sqln; }
    XSQLVAR& operator[](int index) { return get()->sqlvar[index]; }

private:
    // XSQLDA holds pointers, so its storage is aligned for them.
    std::vector<std::uint64_t> storage_;
};

// Bytes a variable occupies in a data buffer. The lowest bit of sqltype only says that the
// variable may be null, so it is masked off before types are compared, here and wherever else a
// type is tested.
int storageSize(const XSQLVAR& variable) {
    switch (variable.sqltype & ~1) {
        case SQL_TEXT: return variable.sqllen;
        // VARCHAR data starts with a two-byte length that sqllen does not count.
        case SQL_VARYING: return variable.sqllen + 2;
        case SQL_SHORT: return 2;
        case SQL_LONG:
        case SQL_FLOAT:
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME: return 4;
        case SQL_BOOLEAN: return 1;
        case SQL_NULL: return 0;
        default: return 8;  // INT64, DOUBLE, D_FLOAT, TIMESTAMP, BLOB, ARRAY, QUAD
    }
}

// Gives 1 for an exponent of 0 or less. 18 is the largest exponent whose result fits in a qint64.
qint64 powerOfTen(int exponent) {
    qint64 value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

// Time units are divided as whole numbers, so what lies below a millisecond is dropped: a time of
// 12345 units becomes 1234 milliseconds.
DateTime fromServerDate(ISC_DATE date, ISC_TIME time) {
    return DateTime::fromMilliseconds((date - kDayZero) * DateTime::kMillisecondsPerDay +
                                      static_cast<qint64>(time) / kTimeUnitsPerMillisecond);
}

void toServerDate(DateTime value, ISC_DATE& date, ISC_TIME& time) {
    const qint64 milliseconds = value.milliseconds();
    qint64 days = milliseconds / DateTime::kMillisecondsPerDay;
    qint64 rest = milliseconds % DateTime::kMillisecondsPerDay;
    // Division rounds towards zero, so a moment before day zero leaves a negative rest, while the
    // server's time must count forward from midnight. For -1 millisecond, days 0 and rest -1
    // become days -1 and rest 86399999, which is server date 15017 and time 863999990.
    if (rest < 0) {
        --days;
        rest += DateTime::kMillisecondsPerDay;
    }
    date = static_cast<ISC_DATE>(days + kDayZero);
    time = static_cast<ISC_TIME>(rest * kTimeUnitsPerMillisecond);
}

// Chooses the type a column is reported with. readValue relies on this choice to tell bytes from
// text and 64-bit from smaller integers, so the two have to change together.
ColumnType columnTypeOf(const XSQLVAR& variable) {
    switch (variable.sqltype & ~1) {
        case SQL_TEXT:
        // For text, the low byte of the subtype is the character set. OCTETS means raw bytes,
        // which must not go through a decoder.
        case SQL_VARYING: return (variable.sqlsubtype & 0xFF) == kCharsetOctets ? ColumnType::Blob : ColumnType::Text;
        // NUMERIC and DECIMAL arrive as integers with a negative scale. They are reported as Float
        // because readValue divides them into a double.
        case SQL_SHORT: return variable.sqlscale < 0 ? ColumnType::Float : ColumnType::SmallInt;
        case SQL_LONG: return variable.sqlscale < 0 ? ColumnType::Float : ColumnType::Integer;
        case SQL_INT64: return variable.sqlscale < 0 ? ColumnType::Float : ColumnType::BigInt;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT: return ColumnType::Float;
        case SQL_TYPE_DATE: return ColumnType::Date;
        case SQL_TYPE_TIME: return ColumnType::Time;
        case SQL_TIMESTAMP: return ColumnType::Timestamp;
        case SQL_BOOLEAN: return ColumnType::Boolean;
        case SQL_BLOB: return variable.sqlsubtype == isc_blob_text ? ColumnType::Memo : ColumnType::Blob;
        default: return ColumnType::Blob;
    }
}

// Widest character of a set, used to turn a byte length into a column size in characters: a
// VARCHAR(20) in UTF8 is described with 80 bytes, and 80 / 4 gives 20.
int bytesPerCharacter(short characterSet) {
    switch (characterSet) {
        case kCharsetUtf8: return 4;
        case kCharsetUnicodeFss: return 3;
        default: return 1;
    }
}

/// A statement compiled on a Firebird link.
class FirebirdStatement final : public DriverStatement {
public:
    FirebirdStatement(FirebirdDriver& driver, const ParameterizedSql& sql);
    ~FirebirdStatement() override;

    ResultSet execute(const QVariantList& markerValues) override;

private:
    void describe(isc_tr_handle* transaction, const QByteArray& text);
    void layOutOutput();
    void bind(const QVariantList& markerValues, isc_tr_handle* transaction);
    void bindValue(XSQLVAR& variable, const XSQLVAR& described, const QVariant& value, isc_tr_handle* transaction,
                   QByteArray& storage);
    Row readRow(isc_tr_handle* transaction);
    QVariant readValue(const XSQLVAR& variable, ColumnType type, isc_tr_handle* transaction);
    QByteArray readBlob(const ISC_QUAD& id, isc_tr_handle* transaction);
    ISC_QUAD writeBlob(const QByteArray& bytes, isc_tr_handle* transaction);
    qint64 affectedRows();
    void check(const Status& status) const {
        if (status.failed())
            driver_.raise(status);
    }

    // Used by every method and again by the destructor, so the driver must still exist when the
    // statement is destroyed.
    FirebirdDriver& driver_;
    const Client& client_;
    isc_stmt_handle handle_ = 0;
    // Kind of statement as the server reported it on compiling; execute chooses between a cursor
    // and a single row by it.
    int statementType_ = 0;
    Descriptor input_;
    Descriptor output_;
    /// The input variables as the server described them; binding changes the descriptor's copy.
    std::vector<XSQLVAR> described_;
    // Owns the bytes that the sqldata pointers of input_ refer to, one entry per marker. Resizing
    // it after binding would leave those pointers dangling.
    std::vector<QByteArray> inputStorage_;
    std::vector<short> inputNulls_;
    std::vector<Column> columns_;
    // Buffer for one row, into which every fetch writes. Together with nulls_ it is the target of
    // the pointers in output_, so neither may be resized except by layOutOutput, which sets the
    // pointers again.
    std::vector<char> row_;
    std::vector<short> nulls_;
};

FirebirdStatement::FirebirdStatement(FirebirdDriver& driver, const ParameterizedSql& sql)
    : driver_(driver), client_(driver.client()) {
    Status status;
    client_.dsql_allocate_statement(status.vector, driver_.database(), &handle_);
    check(status);
    try {
        // Compiling needs a transaction too. Without an open one, the driver's read-only compile
        // transaction serves, so that preparing a statement does not start a transaction for the
        // caller.
        isc_tr_handle* transaction = driver_.transaction() ? driver_.transaction() : driver_.compileTransaction();
        describe(transaction, driver_.encoding().encode(sql.text));
        if (input_.size() != sql.markers.size())
            throw DatabaseError(QString("The statement has %1 parameters where the server counts %2")
                                    .arg(sql.markers.size())
                                    .arg(input_.size()));
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // released here before the error goes on.
        client_.dsql_free_statement(status.vector, &handle_, DSQL_drop);
        throw;
    }
}

FirebirdStatement::~FirebirdStatement() {
    // The handle belongs to the attachment, so once the driver is no longer open there is nothing
    // to release it on. A failure to release is ignored, as a destructor has nobody to report it
    // to.
    if (handle_ && driver_.isOpen()) {
        Status status;
        client_.dsql_free_statement(status.vector, &handle_, DSQL_drop);
    }
}

// Compiles the text and collects what the later steps need: output and input descriptions, the
// statement type and the row layout. Both descriptors start with room for 16 variables, which
// spares a second call for most short lists.
void FirebirdStatement::describe(isc_tr_handle* transaction, const QByteArray& text) {
    Status status;
    output_.resize(16);
    // A length of 0 tells the server that the text ends at its zero byte, which QByteArray keeps
    // behind its data.
    client_.dsql_prepare(status.vector, transaction, &handle_, static_cast<unsigned short>(0), text.constData(),
                         driver_.dialect(), output_.get());
    check(status);
    if (!output_.complete()) {
        // The true count is passed by value, so it survives the clearing inside resize. With 20
        // columns the first call fills in 16, and this one makes room for all 20 before they are
        // described again.
        output_.resize(output_.size());
        client_.dsql_describe(status.vector, &handle_, driver_.dialect(), output_.get());
        check(status);
    }
    input_.resize(16);
    client_.dsql_describe_bind(status.vector, &handle_, driver_.dialect(), input_.get());
    check(status);
    if (!input_.complete()) {
        input_.resize(input_.size());
        client_.dsql_describe_bind(status.vector, &handle_, driver_.dialect(), input_.get());
        check(status);
    }
    // Must be taken before the first bind, which overwrites type, length, scale and subtype in
    // input_. Later executions choose their conversions by these copies.
    described_.assign(input_.get()->sqlvar, input_.get()->sqlvar + input_.size());

    // The answer is an item byte, a two-byte length and then the value. The bytes 4, 0 after the
    // item announce four bytes, and the number read from them is the type.
    const char items[] = {isc_info_sql_stmt_type};
    char answer[16] = {};
    client_.dsql_sql_info(status.vector, &handle_, sizeof items, items, sizeof answer, answer);
    check(status);
    if (answer[0] == isc_info_sql_stmt_type)
        statementType_ = static_cast<int>(readInteger(answer + 3, static_cast<int>(readInteger(answer + 1, 2))));
    // Such a statement would change the server's transaction behind the handles the driver keeps,
    // so it is refused at compile time. The exception leaves through the constructor, which drops
    // the handle.
    if (statementType_ == isc_info_sql_stmt_start_trans || statementType_ == isc_info_sql_stmt_commit ||
        statementType_ == isc_info_sql_stmt_rollback)
        throw DatabaseError("Transactions are started and ended through the connection, not by a statement");
    layOutOutput();
}

// Gives each output column a place in row_ and an indicator in nulls_, then builds the column
// descriptions that each result copies. It depends on the final output_, since resizing that
// descriptor would wipe the pointers set here.
void FirebirdStatement::layOutOutput() {
    const int count = output_.size();
    std::vector<std::size_t> offsets(count);
    std::size_t total = 0;
    for (int index = 0; index < count; ++index) {
        offsets[index] = total;
        // Rounds each size up to a multiple of 8, because readValue reads numbers through typed
        // pointers that need alignment. Columns of 2, 12 and 8 bytes start at 0, 8 and 24, and the
        // total is 32.
        total += (static_cast<std::size_t>(storageSize(output_[index])) + 7) & ~std::size_t(7);
    }
    // The extra 8 bytes keep the buffer from being empty when there are no columns or only ones
    // without data.
    row_.assign(total + 8, 0);
    nulls_.assign(count, 0);
    columns_.clear();
    columns_.reserve(count);
    const Encoding& encoding = driver_.encoding();
    for (int index = 0; index < count; ++index) {
        XSQLVAR& variable = output_[index];
        variable.sqldata = row_.data() + offsets[index];
        variable.sqlind = &nulls_[index];
        Column column;
        column.name = encoding.decode(variable.aliasname, variable.aliasname_length);
        column.type = columnTypeOf(variable);
        column.table = encoding.decode(variable.relname, variable.relname_length);
        // An expression has no table behind it, so its origin stays empty instead of repeating a
        // name the server made up.
        column.origin = column.table.isEmpty() ? QString() : encoding.decode(variable.sqlname, variable.sqlname_length);
        column.nullable = (variable.sqltype & 1) != 0;
        const int type = variable.sqltype & ~1;
        if (type == SQL_TEXT || type == SQL_VARYING)
            column.size = variable.sqllen / bytesPerCharacter(static_cast<short>(variable.sqlsubtype & 0xFF));
        if (column.type == ColumnType::Float && variable.sqlscale < 0)
            column.scale = -variable.sqlscale;
        columns_.push_back(std::move(column));
    }
}

// Binds the values, runs the statement and reads the complete result into memory before any
// transaction of its own ends. That order matters because blob contents are fetched by id and need
// the transaction still active. On an exception the cursor is closed first, then an own
// transaction is rolled back; a transaction opened by the caller is left for the caller to end.
ResultSet FirebirdStatement::execute(const QVariantList& markerValues) {
    isc_tr_handle own = 0;
    isc_tr_handle* transaction = driver_.transaction();
    if (!transaction) {
        own = driver_.begin(false);
        transaction = &own;
    }
    bool cursorOpen = false;
    try {
        bind(markerValues, transaction);
        ResultSet result;
        result.columns = columns_;
        Status status;
        const bool isSelect =
            statementType_ == isc_info_sql_stmt_select || statementType_ == isc_info_sql_stmt_select_for_upd;
        if (isSelect) {
            client_.dsql_execute2(status.vector, transaction, &handle_, driver_.dialect(), input_.get(), nullptr);
            check(status);
            cursorOpen = true;
            while (true) {
                // Fetching returns 100 after the last row. That is not an error, so it is tested
                // before the status is checked.
                const ISC_STATUS fetched =
                    client_.dsql_fetch(status.vector, &handle_, driver_.dialect(), output_.get());
                if (fetched == 100)
                    break;
                check(status);
                result.rows.push_back(readRow(transaction));
            }
            // Cleared before the close, so that a close that fails is not tried a second time in
            // the handler below. Closing ends only the cursor; the compiled statement can be
            // executed again.
            cursorOpen = false;
            client_.dsql_free_statement(status.vector, &handle_, DSQL_close);
            check(status);
        } else {
            // RETURNING and a procedure's outputs come as one row, with no cursor to fetch from.
            XSQLDA* outputs = output_.size() > 0 ? output_.get() : nullptr;
            client_.dsql_execute2(status.vector, transaction, &handle_, driver_.dialect(), input_.get(), outputs);
            check(status);
            if (outputs)
                result.rows.push_back(readRow(transaction));
            // Asked before the commit, while the handle still holds the counts of this execution.
            result.affectedRows = affectedRows();
        }
        // A link lost during this commit leaves open whether the changes were kept, hence the kind
        // passed on. If the commit throws, the handler rolls back, unless end has already zeroed
        // the handle because the link broke.
        if (own)
            driver_.end(own, true, Kind::OutcomeUnknown);
        return result;
    } catch (...) {
        if (cursorOpen) {
            Status status;
            client_.dsql_free_statement(status.vector, &handle_, DSQL_close);
        }
        if (own)
            driver_.endQuietly(own);
        throw;
    }
}

// Points every input variable at a value and a null indicator. Both vectors get their full size
// before the loop, so the addresses taken in it stay valid.
void FirebirdStatement::bind(const QVariantList& markerValues, isc_tr_handle* transaction) {
    const int count = input_.size();
    if (markerValues.size() != count)
        throw DatabaseError(QString("%1 values for %2 parameters").arg(markerValues.size()).arg(count));
    // Each value gets its own storage; the descriptor points into it until the statement has run.
    inputStorage_.assign(count, QByteArray());
    inputNulls_.assign(count, 0);
    for (int index = 0; index < count; ++index) {
        XSQLVAR& variable = input_[index];
        variable.sqlind = &inputNulls_[index];
        bindValue(variable, described_[index], markerValues[index], transaction, inputStorage_[index]);
    }
}

// Describes the variable by the type of the value rather than that of the column and leaves the
// conversion to the server. The column's own description decides for nulls, blobs, booleans,
// scaled numbers, dates and the character set of text.
void FirebirdStatement::bindValue(XSQLVAR& variable, const XSQLVAR& described, const QVariant& value,
                                  isc_tr_handle* transaction, QByteArray& storage) {
    const int describedType = described.sqltype & ~1;
    variable.sqlscale = 0;
    variable.sqlsubtype = 0;
    const auto store = [&](int type, const void* bytes, int size) {
        // The lowest bit marks the variable as nullable, which makes the server read the
        // indicator.
        variable.sqltype = static_cast<ISC_SHORT>(type | 1);
        variable.sqllen = static_cast<ISC_SHORT>(size);
        // Copies the bytes, since the callers pass locals that are gone before the statement runs.
        // At least one byte is stored, so the data pointer refers to real storage even for an
        // empty text, while sqllen stays 0.
        storage = QByteArray(static_cast<const char*>(bytes), std::max(size, 1));
        variable.sqldata = storage.data();
        *variable.sqlind = 0;
    };
    const auto storeText = [&](const QByteArray& bytes) {
        if (bytes.size() > 32765)
            throw DatabaseError("A text parameter holds more than 32765 bytes; a blob column takes longer ones");
        const bool describedText = describedType == SQL_TEXT || describedType == SQL_VARYING;
        store(SQL_TEXT, bytes.constData(), static_cast<int>(bytes.size()));
        // Text for a text column carries that column's character set. For other columns, such as a
        // number or date given as text, the connection's set applies.
        variable.sqlsubtype = describedText ? described.sqlsubtype : driver_.encoding().characterSet;
    };

    const VariantKind kind = kindOf(value);
    if (kind == VariantKind::Null) {
        // A bare 64-bit null is enough where the server describes the parameter as SQL_NULL.
        // Otherwise the column's own description replaces it, with zeroed storage of matching
        // size, and the indicator of -1 is what makes it null.
        const qint64 zero = 0;
        store(SQL_INT64, &zero, 8);
        if (describedType != SQL_NULL) {
            variable.sqltype = static_cast<ISC_SHORT>(described.sqltype | 1);
            variable.sqllen = described.sqllen;
            variable.sqlscale = described.sqlscale;
            variable.sqlsubtype = described.sqlsubtype;
            storage = QByteArray(storageSize(variable) + 8, '\0');
            variable.sqldata = storage.data();
        }
        *variable.sqlind = -1;
        return;
    }
    // A blob parameter takes only an id, so the contents are written first, in the same
    // transaction that then runs the statement. Binary values go unchanged, and others as encoded
    // text.
    if (describedType == SQL_BLOB) {
        const QByteArray bytes =
            kind == VariantKind::Binary ? value.toByteArray() : driver_.encoding().encode(variantToText(value));
        const ISC_QUAD id = writeBlob(bytes, transaction);
        store(SQL_BLOB, &id, sizeof id);
        variable.sqlsubtype = described.sqlsubtype;
        return;
    }
    switch (kind) {
        case VariantKind::Boolean: {
            if (describedType == SQL_BOOLEAN) {
                const char flag = value.toBool() ? 1 : 0;
                store(SQL_BOOLEAN, &flag, 1);
            } else {
                const qint64 number = value.toBool() ? 1 : 0;
                store(SQL_INT64, &number, 8);
            }
            return;
        }
        case VariantKind::Integer: {
            const qint64 number = variantToInt64(value);
            store(SQL_INT64, &number, 8);
            return;
        }
        case VariantKind::Float: {
            const double number = value.toDouble();
            // Only integer columns with a negative scale are scaled here. For a NUMERIC with two
            // decimals, 19.99 is multiplied by 100 and rounded to 1999, then sent with scale -2.
            // Rounding matters because the product in doubles can fall just below the whole
            // number. Infinities and NaN have no integer form and go as doubles.
            const bool exact = describedType == SQL_SHORT || describedType == SQL_LONG || describedType == SQL_INT64;
            if (exact && described.sqlscale < 0 && std::isfinite(number)) {
                // Scaling here keeps a value such as 0.1 exact, which a double that the server scales is not.
                const qint64 scaled = std::llround(number * static_cast<double>(powerOfTen(-described.sqlscale)));
                store(SQL_INT64, &scaled, 8);
                variable.sqlscale = described.sqlscale;
            } else {
                store(SQL_DOUBLE, &number, 8);
            }
            return;
        }
        case VariantKind::DateTime: {
            ISC_TIMESTAMP stamp{};
            toServerDate(variantToDateTime(value), stamp.timestamp_date, stamp.timestamp_time);
            // A DATE parameter gets just the day part and a TIME parameter just the time of day;
            // the other half of the value is dropped.
            if (describedType == SQL_TYPE_DATE) {
                store(SQL_TYPE_DATE, &stamp.timestamp_date, 4);
            } else if (describedType == SQL_TYPE_TIME) {
                store(SQL_TYPE_TIME, &stamp.timestamp_time, 4);
            } else {
                store(SQL_TIMESTAMP, &stamp, sizeof stamp);
            }
            return;
        }
        case VariantKind::Binary: storeText(value.toByteArray()); return;
        default: storeText(driver_.encoding().encode(variantToText(value))); return;
    }
}

// Converts the row now in the buffer, so it has to run before the next fetch overwrites it. A
// negative indicator means null; that entry keeps the state the new Row gave it, and its stale
// data is not read.
Row FirebirdStatement::readRow(isc_tr_handle* transaction) {
    const int count = output_.size();
    Row row(count);
    for (int index = 0; index < count; ++index) {
        if (nulls_[index] >= 0)
            row[index] = readValue(output_[index], columns_[index].type, transaction);
    }
    return row;
}

QVariant FirebirdStatement::readValue(const XSQLVAR& variable, ColumnType type, isc_tr_handle* transaction) {
    const char* data = variable.sqldata;
    switch (variable.sqltype & ~1) {
        case SQL_TEXT: {
            if (type == ColumnType::Blob)
                return QByteArray(data, variable.sqllen);
            // The server pads CHAR values with spaces to the full length, and the padding is cut
            // off here. Spaces that were stored at the end of the value cannot be told apart from
            // it and go too.
            qsizetype size = variable.sqllen;
            while (size > 0 && data[size - 1] == ' ')
                --size;
            return driver_.encoding().decode(data, size);
        }
        case SQL_VARYING: {
            // The two-byte prefix holds the length of this value, while sqllen is the most the
            // column can hold.
            const auto size = static_cast<qsizetype>(*reinterpret_cast<const unsigned short*>(data));
            if (type == ColumnType::Blob)
                return QByteArray(data + 2, size);
            return driver_.encoding().decode(data + 2, size);
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            const int size = storageSize(variable);
            qint64 number = 0;
            if (size == 2) {
                number = *reinterpret_cast<const qint16*>(data);
            } else if (size == 4) {
                number = *reinterpret_cast<const qint32*>(data);
            } else {
                std::memcpy(&number, data, 8);
            }
            // Undoes the scale: 1999 with scale -2 becomes 1999 / 100 = 19.99. The result is a
            // double, so long decimals keep only a double's precision.
            if (variable.sqlscale < 0)
                return static_cast<double>(number) / static_cast<double>(powerOfTen(-variable.sqlscale));
            if (type == ColumnType::BigInt)
                return QVariant(static_cast<qlonglong>(number));
            return QVariant(static_cast<int>(number));
        }
        case SQL_FLOAT: return static_cast<double>(*reinterpret_cast<const float*>(data));
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double number = 0;
            std::memcpy(&number, data, 8);
            return number;
        }
        case SQL_TIMESTAMP: {
            const auto* stamp = reinterpret_cast<const ISC_TIMESTAMP*>(data);
            return QVariant(fromServerDate(stamp->timestamp_date, stamp->timestamp_time));
        }
        case SQL_TYPE_DATE: return QVariant(fromServerDate(*reinterpret_cast<const ISC_DATE*>(data), 0));
        // A time alone is placed on day zero of DateTime, so its value is just the milliseconds
        // since midnight.
        case SQL_TYPE_TIME: return QVariant(fromServerDate(kDayZero, *reinterpret_cast<const ISC_TIME*>(data)));
        case SQL_BOOLEAN: return *data != 0;
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, data, sizeof id);
            const QByteArray bytes = readBlob(id, transaction);
            if (type == ColumnType::Memo)
                return driver_.encoding().decode(bytes.constData(), bytes.size());
            return bytes;
        }
        default: throw DatabaseError(QString("Column type %1 is not supported").arg(variable.sqltype & ~1));
    }
}

// Joins the segments of a blob into one array, so the segment boundaries are not kept. The caller
// passes the transaction the row was read in.
QByteArray FirebirdStatement::readBlob(const ISC_QUAD& id, isc_tr_handle* transaction) {
    Status status;
    isc_blob_handle blob = 0;
    ISC_QUAD blobId = id;
    client_.open_blob2(status.vector, driver_.database(), transaction, &blob, &blobId, 0, nullptr);
    check(status);
    QByteArray bytes;
    char segment[kSegmentSize];
    while (true) {
        unsigned short length = 0;
        // A segment longer than the buffer comes back with isc_segment and as much as fits, and
        // the next call delivers the rest. That code therefore counts as success, and only
        // isc_segstr_eof ends the loop.
        const ISC_STATUS result =
            client_.get_segment(status.vector, &blob, &length, static_cast<unsigned short>(sizeof segment), segment);
        if (result == isc_segstr_eof)
            break;
        if (result != 0 && result != isc_segment) {
            // A separate status keeps the read error intact while the blob is closed, so the check
            // that follows throws the original failure.
            Status closing;
            client_.close_blob(closing.vector, &blob);
            check(status);
        }
        bytes.append(segment, length);
    }
    client_.close_blob(status.vector, &blob);
    check(status);
    return bytes;
}

// Creates a blob and returns the id by which a parameter can refer to it. An empty array writes no
// segment and gives an empty blob.
ISC_QUAD FirebirdStatement::writeBlob(const QByteArray& bytes, isc_tr_handle* transaction) {
    Status status;
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    client_.create_blob2(status.vector, driver_.database(), transaction, &blob, &id, 0, nullptr);
    check(status);
    for (qsizetype at = 0; at < bytes.size(); at += kSegmentSize) {
        // Full segments followed by the remainder: 70000 bytes go as 32768, 32768 and 4464.
        const auto length = static_cast<unsigned short>(std::min<qsizetype>(kSegmentSize, bytes.size() - at));
        client_.put_segment(status.vector, &blob, length, bytes.constData() + at);
        if (status.failed()) {
            Status closing;
            client_.close_blob(closing.vector, &blob);
            check(status);
        }
    }
    client_.close_blob(status.vector, &blob);
    check(status);
    return id;
}

// Adds up the inserted, updated and deleted rows that the server counted for the last execution.
// Rows that were merely selected are reported as well but left out.
qint64 FirebirdStatement::affectedRows() {
    const char items[] = {isc_info_sql_records};
    char answer[64] = {};
    Status status;
    client_.dsql_sql_info(status.vector, &handle_, sizeof items, items, sizeof answer, answer);
    check(status);
    if (answer[0] != isc_info_sql_records)
        return 0;
    qint64 total = 0;
    // The counts are nested inside the records item: after its tag and two-byte length come
    // entries of tag, two-byte length and number, up to isc_info_end. An update of 3 rows with no
    // inserts or deletes gives 3 + 0 + 0 = 3.
    const char* at = answer + 3;
    const char* end = answer + 3 + readInteger(answer + 1, 2);
    while (at < end && *at != isc_info_end) {
        const char item = *at;
        const int length = static_cast<int>(readInteger(at + 1, 2));
        const qint64 count = readInteger(at + 3, length);
        if (item == isc_info_req_insert_count || item == isc_info_req_update_count || item == isc_info_req_delete_count)
            total += count;
        at += 3 + length;
    }
    return total;
}

}  // namespace

// Every connection set other than the two Unicode ones is read as Windows-1252; encode makes the
// same choice, so text takes the same path in both directions.
QString Encoding::decode(const char* bytes, qsizetype size) const {
    return utf8 ? QString::fromUtf8(bytes, size) : fromWindows1252(QByteArrayView(bytes, size));
}

QByteArray Encoding::encode(QStringView text) const {
    return utf8 ? text.toUtf8() : toWindows1252(text);
}

namespace {

// Walks a status vector, which is a run of tagged arguments, and applies the test to error codes
// only. Skipping by argument keeps a number or a text pointer from being mistaken for a code.
template <typename Test>
bool anyCode(const ISC_STATUS* vector, Test test) {
    for (const ISC_STATUS* at = vector; *at != isc_arg_end;) {
        switch (*at) {
            case isc_arg_gds:
                if (test(at[1]))
                    return true;
                at += 2;
                break;
            // A counted string takes three slots: tag, length and pointer. The other arguments
            // take two, and a wrong step here would put the walk out of line with the tags.
            case isc_arg_cstring: at += 3; break;
            default: at += 2; break;
        }
    }
    return false;
}

}  // namespace

bool Status::linkBroken() const {
    return anyCode(vector, isLinkCode);
}

bool Status::contains(ISC_STATUS code) const {
    return anyCode(vector, [code](ISC_STATUS found) { return found == code; });
}

// Gathers the messages of the vector, one per line; interpret moves the position forward and
// returns 0 at the end. The code is the first error in the vector. The caller's kind is used only
// if the link broke, as any other failure is a refusal.
DatabaseError Status::error(const Client& client, const Encoding& encoding, DatabaseError::Kind linkKind) const {
    QStringList lines;
    const ISC_STATUS* at = vector;
    char buffer[1024];
    while (client.interpret(buffer, sizeof buffer, &at) > 0)
        lines.append(encoding.decode(buffer, static_cast<qsizetype>(std::strlen(buffer))));
    return DatabaseError(lines.join('\n'), vector[1], linkBroken() ? linkKind : DatabaseError::Kind::Refused);
}

LinkSettings LinkSettings::from(const ConnectionParameters& parameters) {
    LinkSettings settings;
    settings.vendorLibrary = parameters.value("VendorLib");
    const QString characterSet = parameters.value("CharacterSet").trimmed().toUpper();
    settings.encoding.utf8 = characterSet == "UTF8" || characterSet == "UNICODE_FSS";
    settings.encoding.characterSet = characterSet == "UTF8"          ? kCharsetUtf8
                                     : characterSet == "UNICODE_FSS" ? kCharsetUnicodeFss
                                     : characterSet == "WIN1252"     ? kCharsetWin1252
                                                                     : kCharsetNone;
    bool ok = false;
    const int dialect = parameters.value("SQLDialect").toInt(&ok);
    // A dialect that is absent, not a number or outside 1 to 3 becomes 3.
    settings.dialect = ok && dialect >= 1 && dialect <= 3 ? static_cast<unsigned short>(dialect) : 3;

    const QString server = parameters.value("Server").trimmed();
    const QString port = parameters.value("Port").trimmed();
    QString address = parameters.value("Database");
    // Builds server/port:database, or server:database if the port is not a positive number.
    // Without a server the database text is used as it stands, and the port is ignored.
    if (!server.isEmpty())
        address = (port.toInt() > 0 ? server + '/' + port : server) + ':' + address;
    settings.address = settings.encoding.encode(address);

    // The version byte must come first; the items after it are read according to it.
    settings.parameterBlock += static_cast<char>(isc_dpb_version1);
    appendItem(settings.parameterBlock, isc_dpb_user_name, settings.encoding.encode(parameters.value("User_Name")));
    appendItem(settings.parameterBlock, isc_dpb_password, settings.encoding.encode(parameters.value("Password")));
    appendItem(settings.parameterBlock, isc_dpb_lc_ctype, characterSet.isEmpty() ? "NONE" : characterSet.toLatin1());
    appendInteger(settings.parameterBlock, isc_dpb_sql_dialect, settings.dialect);
    // The client library would otherwise wait three minutes for a host that does not answer.
    const int timeout = parameters.value("LoginTimeout").toInt();
    // In seconds. A missing, unreadable, zero or negative value becomes 15.
    appendInteger(settings.parameterBlock, isc_dpb_connect_timeout, timeout > 0 ? timeout : 15);
    return settings;
}

// Reports even a network failure as Refused, because no link existed that could have been lost.
isc_db_handle attach(const Client& client, const LinkSettings& settings) {
    Status status;
    isc_db_handle database = 0;
    client.attach_database(status.vector, static_cast<short>(settings.address.size()), settings.address.constData(),
                           &database, static_cast<short>(settings.parameterBlock.size()),
                           settings.parameterBlock.constData());
    if (status.failed())
        throw status.error(client, settings.encoding, DatabaseError::Kind::Refused);
    return database;
}

// Does nothing for a zero handle and leaves the handle zero in every case, so it can be called
// again. Errors are dropped.
void detach(const Client& client, isc_db_handle& database) noexcept {
    if (!database)
        return;
    Status status;
    client.detach_database(status.vector, &database);
    // A link that the server cannot be told about is gone all the same.
    database = 0;
}

FirebirdDriver::~FirebirdDriver() {
    close();
}

// Ends any earlier link first, because close needs the client library that link was opened with,
// and the next steps replace it. If the database is missing and CreateDatabase is on, it is
// created and then attached in a second, separate step.
void FirebirdDriver::open(const ConnectionParameters& parameters) {
    close();
    settings_ = LinkSettings::from(parameters);
    client_ = &Client::load(settings_.vendorLibrary);
    try {
        database_ = attach(*client_, settings_);
    } catch (const DatabaseError& error) {
        // Only a file that is missing is created; any other refusal stands.
        if (!parameters.isOn("CreateDatabase") || error.code() != isc_io_error)
            throw;
        createDatabase(parameters);
        database_ = attach(*client_, settings_);
    }
}

// Both transactions end before the detach, since they belong to the attachment. Every handle is
// zero afterwards, so a further call, such as the one from the destructor, has nothing left to
// end.
void FirebirdDriver::close() noexcept {
    if (!client_)
        return;
    endQuietly(transaction_);
    endQuietly(compileTransaction_);
    detach(*client_, database_);
}

// Does not return: it throws the failure with its messages decoded in the connection's encoding.
void FirebirdDriver::raise(const Status& status, DatabaseError::Kind linkKind) const {
    throw status.error(*client_, settings_.encoding, linkKind);
}

void FirebirdDriver::ping() {
    Status status;
    // The client library may lack this function. Asking for the attachment id then takes its
    // place; the answer is not read, as only the status matters.
    if (client_->ping) {
        client_->ping(status.vector, &database_);
    } else {
        const char items[] = {isc_info_attachment_id, isc_info_end};
        char answer[32];
        client_->database_info(status.vector, &database_, sizeof items, items, sizeof answer, answer);
    }
    if (status.failed())
        raise(status);
}

QString FirebirdDriver::serverVersion() {
    const char items[] = {isc_info_firebird_version, isc_info_end};
    char answer[256] = {};
    Status status;
    client_->database_info(status.vector, &database_, sizeof items, items, sizeof answer, answer);
    if (status.failed())
        raise(status);
    // The item holds a count, then texts each with its length; the first one describes the server.
    if (answer[0] != isc_info_firebird_version)
        return {};
    // The first five bytes are the item, its two-byte length, the count of texts and the length of
    // the first text, which starts at offset 5. The length is read as unsigned so that values
    // above 127 do not turn negative.
    const int length = static_cast<unsigned char>(answer[4]);
    return dottedVersion(QString::fromLatin1(answer + 5, length));
}

// Creates the database and detaches again, leaving the driver closed but with its settings and
// client library replaced.
void FirebirdDriver::createDatabase(const ConnectionParameters& parameters) {
    close();
    settings_ = LinkSettings::from(parameters);
    client_ = &Client::load(settings_.vendorLibrary);
    // A copy, so that the items meant only for creation do not stay in the settings that open
    // attaches with afterwards.
    QByteArray block = settings_.parameterBlock;
    appendInteger(block, isc_dpb_page_size, 8192);
    const QString characterSet = parameters.value("CharacterSet").trimmed().toUpper();
    appendItem(block, isc_dpb_set_db_charset, characterSet.isEmpty() ? "NONE" : characterSet.toLatin1());
    Status status;
    isc_db_handle database = 0;
    client_->create_database(status.vector, static_cast<short>(settings_.address.size()), settings_.address.constData(),
                             &database, static_cast<short>(block.size()), block.constData(), 0);
    if (status.failed())
        throw status.error(*client_, settings_.encoding, DatabaseError::Kind::Refused);
    detach(*client_, database);
}

// Handles the one kind of statement that cannot run on a link because its database does not exist
// yet. For other SQL it returns false before touching the driver, so an open link stays open; for
// a match the current link is closed.
bool FirebirdDriver::executeWithoutLink(const ConnectionParameters& parameters, const QString& sql) {
    static const QRegularExpression kCreateDatabase(R"(^\s*CREATE\s+(DATABASE|SCHEMA)\s)",
                                                    QRegularExpression::CaseInsensitiveOption);
    if (!kCreateDatabase.match(sql).hasMatch())
        return false;
    close();
    settings_ = LinkSettings::from(parameters);
    client_ = &Client::load(settings_.vendorLibrary);
    const QByteArray text = settings_.encoding.encode(sql);
    Status status;
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    // Both handles start at zero, as there is no attachment yet; the statement itself fills in the
    // database handle, which is then detached.
    client_->dsql_execute_immediate(status.vector, &database, &transaction, 0, text.constData(), settings_.dialect,
                                    nullptr);
    if (status.failed())
        throw status.error(*client_, settings_.encoding, DatabaseError::Kind::Refused);
    detach(*client_, database);
    return true;
}

// Starts a read-committed transaction and returns its handle, which the caller has to end. With
// rec_version, a reader gets the latest committed version of a row that another transaction is
// changing.
isc_tr_handle FirebirdDriver::begin(bool readOnly) {
    QByteArray block;
    block += static_cast<char>(isc_tpb_version3);
    block += static_cast<char>(readOnly ? isc_tpb_read : isc_tpb_write);
    block += static_cast<char>(isc_tpb_read_committed);
    block += static_cast<char>(isc_tpb_rec_version);
    // Waiting applies to writing transactions and only if waitForLocks is set. Otherwise a lock
    // conflict fails at once instead of blocking.
    block += static_cast<char>(waitForLocks && !readOnly ? isc_tpb_wait : isc_tpb_nowait);
    TransactionElement vector{&database_, static_cast<int>(block.size()), block.constData()};
    Status status;
    isc_tr_handle transaction = 0;
    client_->start_multiple(status.vector, &transaction, 1, &vector);
    if (status.failed())
        raise(status);
    return transaction;
}

// Commits or rolls back, and throws on failure. After a refusal the handle stays set, so the
// transaction is still there and can be rolled back. linkKind is the kind to report if the link
// broke on the way.
void FirebirdDriver::end(isc_tr_handle& transaction, bool commit, DatabaseError::Kind linkKind) {
    Status status;
    if (commit) {
        client_->commit_transaction(status.vector, &transaction);
    } else {
        client_->rollback_transaction(status.vector, &transaction);
    }
    if (status.failed()) {
        if (status.linkBroken()) {
            // The transaction cannot be reached any more. A handle left set would make
            // startTransaction report it as still open.
            transaction = 0;
            // A request that could not even be sent did not commit: the server rolls the transaction back.
            if (status.contains(isc_net_write_err))
                linkKind = DatabaseError::Kind::ConnectionLost;
        }
        raise(status, linkKind);
    }
}

// Rolls back where an error must not escape, as while closing or while another exception is on its
// way. The handle is zero afterwards even if the rollback failed.
void FirebirdDriver::endQuietly(isc_tr_handle& transaction) noexcept {
    if (!transaction)
        return;
    Status status;
    client_->rollback_transaction(status.vector, &transaction);
    transaction = 0;
}

// Starts the transaction at first need and shares it among later compilations until close ends it.
// The pointer refers to the driver's own field, so callers must not end the transaction through
// it.
isc_tr_handle* FirebirdDriver::compileTransaction() {
    if (!compileTransaction_)
        compileTransaction_ = begin(true);
    return &compileTransaction_;
}

// The driver keeps one explicit transaction at a time. If begin throws, transaction_ stays zero
// and a new attempt is possible.
void FirebirdDriver::startTransaction() {
    if (transaction_)
        throw DatabaseError("A transaction is already open");
    transaction_ = begin(false);
}

// If the link breaks here, the server may or may not have finished the commit, so the error says
// that the outcome is unknown.
void FirebirdDriver::commit() {
    end(transaction_, true, DatabaseError::Kind::OutcomeUnknown);
}

// A link lost during a rollback leaves no doubt about the changes: they are not committed either
// way, so plain loss of the connection is reported.
void FirebirdDriver::rollback() {
    end(transaction_, false, DatabaseError::Kind::ConnectionLost);
}

std::unique_ptr<DriverStatement> FirebirdDriver::prepare(const ParameterizedSql& sql) {
    return std::make_unique<FirebirdStatement>(*this, sql);
}

}  // namespace novaprox::firebird
