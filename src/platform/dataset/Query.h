#pragma once

#include <memory>

#include "platform/dataset/DataSet.h"

namespace novaprox {

class Connection;
class Resolver;
class Statement;

/// An SQL statement with ":name" parameters. Opening it fetches every row; a row that is then posted or deleted is
/// written at once to the table it came from, and the post fails when somebody else changed that row meanwhile.
/// A posted row then holds what the server stored, defaults and triggers included, where the server can tell.
class Query : public DataSet {
public:
    explicit Query(Connection* connection = nullptr, const QString& sql = {});
    ~Query() override;

    /// Not owned.
    Connection* connection;

    const QString& sql() const { return sql_; }
    /// Closes the query. A parameter that the new text also has keeps its value.
    void setSql(const QString& sql);

    /// In upper case, each once, in the order of first appearance.
    const QStringList& paramNames() const { return paramNames_; }
    bool hasParam(const QString& paramName) const;
    /// A parameter is null until it is set. These raise for one that the statement does not have.
    QVariant param(const QString& paramName) const;
    void setParam(const QString& paramName, const QVariant& value);
    void setParam(int index, const QVariant& value);

    /// Has the server compile the statement, and raises its error.
    void prepare();
    /// Runs a statement that gives no rows and returns how many it affected.
    int execute();

    /// The fields marked as the key; with none marked, those that hold the primary key of the table that the rows
    /// come from, as the server's catalogue tells it once (Firebird and MySQL), when the rows hold all of it and, when
    /// they are joined to other tables, no two of them share it.
    QStringList keyFieldNames() const override;

protected:
    std::optional<ResultSet> fetch() override;
    void write(Bookmark record, const Row& before, Row& after) override;

private:
    friend class ClientDataSet;

    Connection& requireConnection() const;
    /// The key that the catalogue gives `rows`, read through this query (active, with a connection).
    QStringList primaryKeyOf(const DataSet& rows, const std::vector<int>& columnOfField) const;
    qsizetype paramIndex(const QString& paramName) const;

    QString sql_;
    QStringList paramNames_;
    QVariantList paramValues_;
    std::unique_ptr<Resolver> resolver_;
    std::unique_ptr<Statement> statement_;
    /// The connection that `statement_` was compiled on.
    Connection* preparedOn_ = nullptr;
};

}  // namespace novaprox
