#pragma once

#include "platform/db/Connection.h"

namespace novaprox {

/// Statements that are run one after the other on a connection.
class Script {
public:
    explicit Script(Connection& connection) : connection_(connection) {}

    QString text;

    /// Stops at the first statement that fails, and raises its error.
    void execute() { connection_.executeScript(text); }

private:
    Connection& connection_;
};

}  // namespace novaprox
