#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace novaprox {

/// Base of every error that the system raises. It records the call stack at the point of construction.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message);

    QString Message() const;
    /// The recorded stack, one function per line, innermost first.
    QString StackTrace() const;

private:
    std::vector<std::uintptr_t> frames_;
};

/// A text or a value could not be converted to the type asked for.
class ConvertError : public Exception {
public:
    using Exception::Exception;
};

/// A file or folder could not be read or written.
class FileError : public Exception {
public:
    using Exception::Exception;
};

/// The message of any standard exception, ours included.
QString messageOf(const std::exception& error);
/// The stack trace of one of our exceptions; empty for any other.
QString stackTraceOf(const std::exception& error);

}  // namespace novaprox
