#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/db/ResultSet.h"

namespace novaprox {

class Connection;
class DataSet;

/// Writes the changes of a dataset's rows to the table that its first stored column came from. Only the fields of
/// that table are written; a row is found by every value that it had when it was read, blobs aside, so a row that
/// somebody else changed meanwhile is not found. A statement that would touch any other number of rows than one is
/// undone.
class Resolver {
public:
    /// The primary key's columns by connection and table.
    using PrimaryKeys = std::map<std::pair<const Connection*, QString>, QStringList>;

    /// The columns of the last fetch, in their order.
    std::vector<Column> columns;

    /// `columnOfField` gives each field of `dataSet` its column, or -1. `before` is empty for an insert and `after`
    /// for a delete; an update writes the columns whose values differ, and nothing when none does. `after` then takes
    /// what the server stored, where it tells. Raises the server's DatabaseError, or DataSetError when the row is not
    /// there as it was read.
    void write(Connection& connection, const DataSet& dataSet, const std::vector<int>& columnOfField, const Row& before,
               Row& after) const;

    /// `row` with the values that the database now holds, found by the fields marked as the key or else, on Firebird
    /// and MySQL, by the table's primary key; nothing when the row is gone. `keyed` tells whether a key was found;
    /// without one nothing can be read.
    std::optional<Row> reread(Connection& connection, const DataSet& dataSet, const std::vector<int>& columnOfField,
                              const Row& row, bool& keyed) const;

    /// The table that is written; empty when no column comes from a table.
    QString table(const DataSet& dataSet, const std::vector<int>& columnOfField) const;
    /// Whether the columns of the last fetch come from more than one table.
    bool readsSeveralTables() const;

    /// The names of the fields that hold the primary key of the table that is written, in the key's order, on
    /// Firebird and MySQL; empty when the server does not say or the rows lack a column of the key.
    QStringList primaryKeyFields(Connection& connection, const DataSet& dataSet,
                                 const std::vector<int>& columnOfField) const;

private:
    /// The primary key's columns of each table of a connection, as the catalogue gave them once.
    mutable PrimaryKeys primaryKeys_;
};

}  // namespace novaprox
