/*
 * Holds an SQL text with its parameter values, runs it on the connection and hands changed rows to
 * a Resolver. Setting the text builds the list of parameters that the setters then fill; preparing
 * is optional. A fetch leaves the result's columns in the resolver, and later writes and key
 * lookups use them to trace fields back to a table.
 */
#include "platform/dataset/Query.h"

#include "platform/dataset/Resolver.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/text/Strings.h"

namespace novaprox {

Query::Query(Connection* connection, const QString& sql)
    : connection(connection), resolver_(std::make_unique<Resolver>()) {
    setSql(sql);
}

Query::~Query() {
    // Closing reaches this class's own members, which are gone once the base destructor runs.
    close();
}

void Query::setSql(const QString& sql) {
    // Rows read by the old text must not stay open under the new one.
    close();
    const QStringList names = parseParameters(sql).names;
    QVariantList values;
    for (const QString& paramName : names) {
        // Looked up in the old list, which is why the members are replaced only after this loop. A
        // parameter without a name carries nothing over and can be set only by its index.
        const qsizetype old = paramName.isEmpty() ? -1 : paramNames_.indexOf(paramName);
        values << (old >= 0 ? paramValues_[old] : QVariant());
    }
    sql_ = sql;
    paramNames_ = names;
    paramValues_ = values;
    statement_.reset();
    preparedOn_ = nullptr;
}

// Accepts the name with or without its colon and in any letter case: " :id " becomes "ID". Gives
// -1 for a blank or unknown name.
qsizetype Query::paramIndex(const QString& paramName) const {
    QString wanted = paramName.trimmed().toUpper();
    if (wanted.startsWith(u':'))
        wanted.remove(0, 1);
    return wanted.isEmpty() ? -1 : paramNames_.indexOf(wanted);
}

bool Query::hasParam(const QString& paramName) const {
    return paramIndex(paramName) >= 0;
}

QVariant Query::param(const QString& paramName) const {
    const qsizetype index = paramIndex(paramName);
    if (index < 0)
        throw DataSetError(QString("A consulta não tem o parâmetro '%1'.").arg(paramName));
    return paramValues_[index];
}

void Query::setParam(const QString& paramName, const QVariant& value) {
    const qsizetype index = paramIndex(paramName);
    if (index < 0)
        throw DataSetError(QString("A consulta não tem o parâmetro '%1'.").arg(paramName));
    paramValues_[index] = value;
}

void Query::setParam(int index, const QVariant& value) {
    if (index < 0 || index >= paramValues_.size())
        throw DataSetError(QString("A consulta não tem o parâmetro de número %1.").arg(index));
    paramValues_[index] = value;
}

Connection& Query::requireConnection() const {
    if (!connection)
        throw DataSetError(QString("A consulta %1 não tem conexão.").arg(name).simplified());
    return *connection;
}

void Query::prepare() {
    if (isBlank(sql_))
        throw DataSetError("A consulta não tem comando SQL.");
    Connection& current = requireConnection();
    // When the server refuses the text this raises before either member changes.
    statement_ = current.prepare(sql_);
    preparedOn_ = &current;
}

int Query::execute() {
    if (isBlank(sql_))
        throw DataSetError("A consulta não tem comando SQL.");
    // The connection is a public member and may have been replaced since prepare, so the compiled
    // statement serves only on the one it was made for; otherwise the text is run directly.
    Connection& current = requireConnection();
    const ResultSet result =
        statement_ && preparedOn_ == &current ? statement_->execute(paramValues_) : current.execute(sql_, paramValues_);
    return static_cast<int>(result.affectedRows);
}

std::optional<ResultSet> Query::fetch() {
    if (isBlank(sql_))
        throw DataSetError("A consulta não tem comando SQL.");
    Connection& current = requireConnection();
    ResultSet result =
        statement_ && preparedOn_ == &current ? statement_->execute(paramValues_) : current.execute(sql_, paramValues_);
    // Copied before the result is moved out below.
    resolver_->columns = result.columns;
    return std::optional<ResultSet>(std::move(result));
}

QStringList Query::keyFieldNames() const {
    QStringList marked = DataSet::keyFieldNames();
    if (!marked.isEmpty() || !isActive() || !connection)
        return marked;
    return primaryKeyOf(*this, columnsOfFields());
}

QStringList Query::primaryKeyOf(const DataSet& rows, const std::vector<int>& columnOfField) const {
    // An order with three items comes back three times under one order number, so that number
    // cannot serve as the key of the joined rows.
    const QStringList key = resolver_->primaryKeyFields(*connection, rows, columnOfField);
    // Joined to another table, the rows may repeat the key of the first one, which then names no row.
    if (!key.isEmpty() && resolver_->readsSeveralTables() && !rows.valuesAreUnique(key))
        return {};
    return key;
}

void Query::write(Bookmark, const Row& before, Row& after) {
    resolver_->write(requireConnection(), *this, columnsOfFields(), before, after);
}

}  // namespace novaprox
