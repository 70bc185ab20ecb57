#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace novaprox {

/// What a column holds; each member names the type of the column's values.
enum class ColumnType {
    Boolean,    ///< bool
    SmallInt,   ///< int
    Integer,    ///< int
    BigInt,     ///< qlonglong
    Float,      ///< double; exact decimals are read as this type too
    Date,       ///< DateTime
    Time,       ///< DateTime
    Timestamp,  ///< DateTime
    Text,       ///< QString; a CHAR column comes without its padding
    Memo,       ///< QString, from a text blob
    Blob,       ///< QByteArray
};

struct Column {
    /// The name in the result: the alias, when the statement gives one.
    QString name;
    ColumnType type = ColumnType::Text;
    /// The most characters that a Text column holds; 0 when the server does not say.
    int size = 0;
    /// The decimal places of an exact decimal column.
    int scale = 0;
    bool nullable = true;
    /// The table and column that the value comes from; empty for an expression.
    QString table;
    QString origin;
};

/// One value per column; null is the invalid QVariant.
using Row = std::vector<QVariant>;

/// Everything that one execution of a statement gave.
struct ResultSet {
    std::vector<Column> columns;
    std::vector<Row> rows;
    /// The rows inserted, updated or deleted.
    qint64 affectedRows = 0;

    /// The first column of the first row; null when there is no row.
    QVariant scalar() const { return rows.empty() || rows[0].empty() ? QVariant() : rows[0][0]; }
};

}  // namespace novaprox
