#pragma once

#include <QVariantList>

#include <memory>

#include "platform/db/ResultSet.h"
#include "platform/db/SqlText.h"

namespace novaprox {

class Connection;
class Driver;
class DriverStatement;

/// A compiled statement, made by Connection::prepare. It is compiled again when the connection
/// reopens, and fails cleanly once the connection is gone.
class Statement {
public:
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Each parameter once, upper-cased, in order of first appearance; a "?" has an empty name.
    const QStringList& parameterNames() const { return sql_.names; }

    /// Runs the statement and fetches all its rows (RETURNING and a procedure's outputs are one
    /// row). Value i goes to parameter i; parameters left over are null, values left over an error.
    ResultSet execute(const QVariantList& values = {});

private:
    friend class Connection;

    Statement(Connection& connection, const QString& sql);
    DriverStatement& compiled(Driver& driver);

    Connection* connection_;
    ParameterizedSql sql_;
    std::unique_ptr<DriverStatement> compiled_;
};

}  // namespace novaprox
