#pragma once

#include "platform/Exception.h"

namespace novaprox {

/// A failure of a database server, of its client library or of the link between them.
class DatabaseError : public Exception {
public:
    enum class Kind {
        Refused,         ///< the connection, if there was one, still works
        ConnectionLost,  ///< the link broke, and the operation had no effect
        OutcomeUnknown,  ///< the link broke, and the operation may have been committed
    };

    /// The message is the server's text followed by its code, when there is one.
    explicit DatabaseError(const QString& text, qint64 code = 0, Kind kind = Kind::Refused)
        : Exception(code == 0 ? text : QString("%1 [%2]").arg(text, QString::number(code))), code_(code), kind_(kind) {}

    /// The server's own number for the error; 0 when it has none.
    qint64 code() const { return code_; }
    Kind kind() const { return kind_; }

private:
    qint64 code_;
    Kind kind_;
};

}  // namespace novaprox
