/*
 * Turns a changed row into an INSERT, UPDATE or DELETE on the table that it was read from, and
 * finds rows and primary keys there again. Each public call that reaches the server builds a
 * short-lived Statements object, which picks one table and pairs fields with its columns. Writes
 * go through a single routine that insists on exactly one affected row. What the server then holds
 * is copied back into the caller's row, by RETURNING on Firebird and by a second SELECT elsewhere.
 */
#include "platform/dataset/Resolver.h"

#include <QStringList>

#include <algorithm>

#include "platform/dataset/DataSet.h"
#include "platform/db/Connection.h"
#include "platform/text/Strings.h"
#include "platform/text/Variant.h"

namespace novaprox {
namespace {

/// A field that is written, and the column of the table that it is written to.
struct Target {
    const Field* field;
    QString column;
};

// Two nulls are the same and a null differs from any value. Values that cannot be converted to
// each other count as different, so an update writes the column rather than dropping the change.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (isNull(a) || isNull(b))
        return isNull(a) == isNull(b);
    try {
        return std::is_eq(compareVariants(a, b));
    } catch (const ConvertError&) {
        return false;
    }
}

// Builds and runs the statements for one table. The order of the targets is the contract between
// its methods: column lists are written in that order, and results are read back by position in
// it.
class Statements {
public:
    Statements(Connection& connection, const DataSet& dataSet, const std::vector<Column>& columns,
               const std::vector<int>& columnOfField, Resolver::PrimaryKeys& primaryKeys)
        : connection_(connection),
          primaryKeys_(primaryKeys),
          mySql_(sameText(connection.parameters.value("DriverID"), "MySQL")),
          firebird_(sameText(connection.parameters.value("DriverID"), "FB")) {
        // The first data field that has both a source table and a source column decides the table.
        // Fields from other tables are left out, so with fields from CUSTOMER, CITY, CUSTOMER only
        // the first and third are ever written.
        for (const auto& field : dataSet.fields()) {
            const auto index = static_cast<size_t>(field->index());
            // A field beyond the end of the map, or mapped to a negative number, has no column in
            // the result and is skipped.
            const int column = index < columnOfField.size() ? columnOfField[index] : -1;
            if (!field->isData() || column < 0 || static_cast<size_t>(column) >= columns.size())
                continue;
            const Column& source = columns[static_cast<size_t>(column)];
            if (source.table.isEmpty() || source.origin.isEmpty())
                continue;
            if (table_.isEmpty())
                table_ = source.table;
            if (source.table == table_)
                targets_.push_back({field.get(), source.origin});
        }
    }

    const QString& table() const { return table_; }

    // Names and values grow together, so two given values yield "(A, B) VALUES (?, ?)" with the
    // names quoted. A row of nothing but nulls needs its own syntax, which MySQL spells
    // differently.
    void insert(Row& after) {
        QStringList names;
        QVariantList values;
        for (const Target& target : targets_) {
            const QVariant& value = valueOf(after, target);
            if (isNull(value))
                continue;  // the table's own default stands for a value that nobody gave
            names << name(target.column);
            values << value;
        }
        const QString table = name(requireTable());
        const QString sql = names.isEmpty()
                                ? QString("INSERT INTO %1 %2").arg(table, mySql_ ? "() VALUES ()" : "DEFAULT VALUES")
                                : QString("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table, names.join(", "), QStringList(names.size(), "?").join(", "));
        takeStored(run(sql + returning(), values), after);
        // Columns left out took the table's defaults; without RETURNING they are read back.
        refetch(after, true);
    }

    // Writes only the columns whose value changed, and sends nothing when none did. On return the
    // row holds what the server reported, where that could be found out.
    void update(const Row& before, Row& after) {
        QStringList assignments;
        QVariantList values;
        for (const Target& target : targets_) {
            if (sameValue(valueOf(before, target), valueOf(after, target)))
                continue;
            assignments << name(target.column) + " = ?";
            values << valueOf(after, target);
        }
        if (assignments.isEmpty())
            return;
        // Appends its values after those of the assignments, matching the order of the question
        // marks: SET comes before WHERE.
        const QString where = whereOf(before, values);
        takeStored(run(QString("UPDATE %1 SET %2 WHERE %3").arg(name(requireTable()), assignments.join(", "), where) +
                           returning(),
                       values),
                   after);
        refetch(after, false);
    }

    void remove(const Row& before) {
        QVariantList values;
        const QString where = whereOf(before, values);
        run(QString("DELETE FROM %1 WHERE %2").arg(name(requireTable()), where), values);
    }

    // Reads the row as the database now holds it, by the fields marked as key or else by the
    // primary key. An empty result means two things that the flag tells apart: false when there
    // was no key to search by, true when the row is gone.
    std::optional<Row> reread(const Row& row, bool& keyed) {
        const bool flagged =
            std::any_of(targets_.begin(), targets_.end(), [](const Target& t) { return t.field->key; });
        // Marked fields win, and the catalogue is then not asked at all.
        const QStringList primaryKey = flagged ? QStringList() : primaryKeyColumns();
        QStringList keys;
        QStringList selected;
        QVariantList values;
        for (const Target& target : targets_) {
            selected << name(target.column);
            if (flagged ? !target.field->key : !primaryKey.contains(target.column))
                continue;
            const QVariant& value = valueOf(row, target);
            keys << (isNull(value) ? name(target.column) + " IS NULL" : name(target.column) + " = ?");
            if (!isNull(value))
                values << value;
        }
        keyed = !keys.isEmpty();
        if (!keyed)
            return std::nullopt;
        const ResultSet result = connection_.execute(
            QString("SELECT %1 FROM %2 WHERE %3").arg(selected.join(", "), name(requireTable()), keys.join(" AND ")),
            values);
        if (result.rows.empty())
            return std::nullopt;
        // Starts from the given row so that fields without a column in this table keep their
        // values.
        Row current = row;
        for (size_t i = 0; i < targets_.size(); ++i)
            current[static_cast<size_t>(targets_[i].field->index())] = result.rows[0][i];
        return current;
    }

    /// The fields that hold the table's primary key, in the key's order.
    QStringList primaryKeyFields() {
        QStringList fields;
        for (const QString& column : primaryKeyColumns())
            for (const Target& target : targets_)
                if (target.column == column) {
                    // When two fields show the same column, the first one stands for it.
                    fields << target.field->name();
                    break;
                }
        return fields;
    }

private:
    /// The columns of the table's primary key, from the catalogue, when the row holds every one of them.
    QStringList primaryKeyColumns() {
        if (table_.isEmpty() || (!mySql_ && !firebird_))
            return {};  // other servers keep their catalogues elsewhere; the key must then be marked on the fields
        // The cache belongs to the resolver and outlives this object, so the catalogue is read
        // once for a connection and table. A table without a primary key is remembered too, as an
        // empty list; a failed read stores nothing.
        const auto key = std::make_pair(&connection_, table_);
        auto known = primaryKeys_.find(key);
        if (known == primaryKeys_.end())
            known = primaryKeys_.emplace(key, readPrimaryKey()).first;
        // Part of a key does not identify a row: with a key of ORDER_ID and LINE, a query that
        // selects only ORDER_ID gets an empty list. This is checked on each call because the
        // cached list does not depend on the fields.
        for (const QString& column : known->second) {
            if (std::none_of(targets_.begin(), targets_.end(), [&](const Target& t) { return t.column == column; }))
                return {};
        }
        return known->second;
    }

    QStringList readPrimaryKey() {
        // Both queries take the table name as their one parameter and return the columns in key
        // order. Firebird can pad catalogue names with blanks, and without TRIM they would not
        // equal the column names of the targets.
        const QString sql =
            mySql_ ? QString(
                         "SELECT COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = DATABASE()"
                         " AND TABLE_NAME = ? AND CONSTRAINT_NAME = 'PRIMARY' ORDER BY ORDINAL_POSITION")
                   : QString(
                         "SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S"
                         " ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$RELATION_NAME = ?"
                         " AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY S.RDB$FIELD_POSITION");
        QStringList columns;
        for (const Row& found : connection_.execute(sql, {table_}).rows)
            columns << variantToText(found.at(0));
        return columns;
    }

    /// Firebird tells what it stored, defaults and triggers included, so that the row can be found again as it is.
    QString returning() const {
        if (!firebird_ || targets_.empty())
            return {};
        QStringList names;
        for (const Target& target : targets_)
            names << name(target.column);
        return " RETURNING " + names.join(", ");
    }

    /// Where the server cannot tell at once what it stored, the row is read again by the values just written, and
    /// taken when they find it alone. An inserted row is found by the values that it was given.
    void refetch(Row& row, bool givenOnly) {
        if (firebird_ || targets_.empty())
            return;
        QStringList selected;
        QStringList conditions;
        QVariantList values;
        for (const Target& target : targets_) {
            selected << name(target.column);
            const QVariant& value = valueOf(row, target);
            // Blobs are no use as a condition. After an insert a null field was left to the
            // table's default, so asking for IS NULL could miss the very row just written.
            if (target.field->isBlob() || (givenOnly && isNull(value)))
                continue;
            equalTo(target, value, conditions, values);
        }
        if (conditions.isEmpty())
            return;
        ResultSet result;
        try {
            result = connection_.execute(
                QString("SELECT %1 FROM %2 WHERE %3").arg(selected.join(", "), name(table_), conditions.join(" AND ")),
                values);
        } catch (const std::exception&) {
            return;  // the row is written; what it looks like now is only a courtesy
        }
        // A MySQL insert of only NAME = 'Ana' is looked up by that name. If one row has it, its
        // generated number is copied; if two have it, either could be the new one, and the row
        // stays as it was.
        if (result.rows.size() != 1)
            return;
        copyStored(result.rows[0], row);
    }

    void takeStored(const ResultSet& result, Row& row) const {
        if (!firebird_ || result.rows.empty())
            return;
        copyStored(result.rows[0], row);
    }

    /// Puts the values that the server gave, one a target in their order, into the row.
    void copyStored(const Row& stored, Row& row) const {
        // Stops at the shorter of the two lists, so a result with fewer columns leaves the
        // remaining fields untouched.
        for (size_t i = 0; i < targets_.size() && i < stored.size(); ++i)
            row[static_cast<size_t>(targets_[i].field->index())] = stored[i];
    }

    /// The condition that the column holds the value, which SQL writes apart for a null.
    void equalTo(const Target& target, const QVariant& value, QStringList& conditions, QVariantList& values) const {
        // A comparison by "=" with NULL is never true in SQL, so a null gets IS NULL and adds no
        // value; the values must match the question marks one for one.
        conditions << (isNull(value) ? name(target.column) + " IS NULL" : name(target.column) + " = ?");
        if (!isNull(value))
            values << value;
    }

    // Rows are laid out by field index, not by the position of the column in the result.
    static const QVariant& valueOf(const Row& row, const Target& target) {
        return row[static_cast<size_t>(target.field->index())];
    }

    const QString& requireTable() const {
        if (table_.isEmpty())
            throw DataSetError("Os registros desta consulta não podem ser gravados: nenhuma coluna vem de uma tabela.");
        return table_;
    }

    /// Names come from the server's own catalogue; quoting keeps their exact spelling.
    QString name(const QString& identifier) const {
        // A quote inside the name is doubled: a"b becomes "a""b", and MySQL does the same with
        // backticks.
        return mySql_ ? u'`' + QString(identifier).replace("`", "``") + u'`'
                      : u'"' + QString(identifier).replace("\"", "\"\"") + u'"';
    }

    /// Every value that the row had, so that a row that somebody else changed is not found. Blobs cannot be compared.
    QString whereOf(const Row& before, QVariantList& values) const {
        QStringList conditions;
        for (const Target& target : targets_) {
            if (target.field->isBlob())
                continue;
            const QVariant& value = valueOf(before, target);
            const FieldType type = target.field->type();
            if (!isNull(value) && (type == FieldType::Timestamp || type == FieldType::Time)) {
                // A moment is read to the millisecond, and the server may keep a finer one.
                const DateTime moment = variantToDateTime(value);
                // A value read as 10:00:00.250 is sought from .250 up to but not including .251,
                // which also finds a stored .2507. Plain equality would miss it and report a
                // change by another user.
                const DateTime next = moment + DateTime::fromMilliseconds(1);
                // One millisecond after 23:59:59.999 wraps round to midnight, and no time is both
                // at or after the first and before the second. The lower bound alone is enough at
                // the end of the day.
                if (type == FieldType::Time && next.timeOnly() < moment.timeOnly()) {
                    conditions << name(target.column) + " >= ?";
                    values << QVariant(moment);
                } else {
                    conditions << "(" + name(target.column) + " >= ? AND " + name(target.column) + " < ?)";
                    values << QVariant(moment) << QVariant(next);
                }
                continue;
            }
            equalTo(target, value, conditions, values);
        }
        if (conditions.isEmpty())
            throw DataSetError(QString("O registro de %1 não pode ser identificado.").arg(table_));
        return conditions.join(" AND ");
    }

    /// Runs a statement that must touch exactly one row, and undoes it when it touches more.
    ResultSet run(const QString& sql, const QVariantList& values) {
        // Held until the method returns, so the check for a transaction, the statement and its
        // commit or undo form one sequence.
        const auto lock = connection_.lock();
        // Inside a transaction of the caller only this statement may be undone, so a savepoint
        // takes the place of a transaction and the caller's earlier work survives a refusal.
        const bool own = !connection_.inTransaction();
        if (own)
            connection_.startTransaction();
        else
            connection_.execute("SAVEPOINT NOVAPROX_ROW");
        try {
            ResultSet result = connection_.execute(sql, values);
            const qint64 affected = result.affectedRows;
            // The conditions held every comparable value that was read, so finding nothing means
            // that the row changed or is gone. Both count errors are raised inside the try block,
            // so that the handler below undoes the statement first.
            if (affected == 0)
                throw DataSetError(QString("O registro de %1 foi alterado ou excluído por outro usuário.").arg(table_));
            if (affected != 1)
                throw DataSetError(QString("A gravação atingiria %1 registros de %2 em vez de um; nada foi gravado.")
                                       .arg(affected)
                                       .arg(table_));
            if (own)
                connection_.commit();
            else
                connection_.execute("RELEASE SAVEPOINT NOVAPROX_ROW");
            return result;
        } catch (...) {
            try {
                if (own)
                    connection_.rollback();
                else
                    connection_.execute("ROLLBACK TO SAVEPOINT NOVAPROX_ROW");
            } catch (const std::exception&) {
                // The first failure is the one to report; a broken link has already undone the work.
            }
            // Rethrows the error that led here, not one raised by the undoing.
            throw;
        }
    }

    Connection& connection_;
    // Refers to the resolver's cache, which must outlive this object.
    Resolver::PrimaryKeys& primaryKeys_;
    bool mySql_;
    bool firebird_;
    QString table_;
    // In field order, all from the one table; empty when no field comes from a table.
    std::vector<Target> targets_;
};

}  // namespace

// The empty side tells the kind of change: no row before is an insert, no row after is a delete.
// Only insert and update alter the row that is passed in.
void Resolver::write(Connection& connection, const DataSet& dataSet, const std::vector<int>& columnOfField,
                     const Row& before, Row& after) const {
    Statements statements(connection, dataSet, columns, columnOfField, primaryKeys_);
    if (before.empty())
        statements.insert(after);
    else if (after.empty())
        statements.remove(before);
    else
        statements.update(before, after);
}

std::optional<Row> Resolver::reread(Connection& connection, const DataSet& dataSet,
                                    const std::vector<int>& columnOfField, const Row& row, bool& keyed) const {
    return Statements(connection, dataSet, columns, columnOfField, primaryKeys_).reread(row, keyed);
}

QStringList Resolver::primaryKeyFields(Connection& connection, const DataSet& dataSet,
                                       const std::vector<int>& columnOfField) const {
    return Statements(connection, dataSet, columns, columnOfField, primaryKeys_).primaryKeyFields();
}

// Compares table names with the first one found. Columns without a table, such as computed ones,
// do not count.
bool Resolver::readsSeveralTables() const {
    const auto first = std::find_if(columns.begin(), columns.end(), [](const Column& c) { return !c.table.isEmpty(); });
    return first != columns.end() && std::any_of(first, columns.end(), [&](const Column& c) {
               return !c.table.isEmpty() && c.table != first->table;
           });
}

// Gives the table of the first data field whose column has a known origin, or an empty text when
// there is none. It asks nothing of the server.
QString Resolver::table(const DataSet& dataSet, const std::vector<int>& columnOfField) const {
    for (const auto& field : dataSet.fields()) {
        const auto index = static_cast<size_t>(field->index());
        const int column = index < columnOfField.size() ? columnOfField[index] : -1;
        if (field->isData() && column >= 0 && static_cast<size_t>(column) < columns.size() &&
            !columns[static_cast<size_t>(column)].origin.isEmpty())
            return columns[static_cast<size_t>(column)].table;
    }
    return {};
}

}  // namespace novaprox
