#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <typeinfo>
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
/// The stack trace of one of our exceptions, or of any other that was thrown while throws were tracked; else empty.
QString stackTraceOf(const std::exception& error);
/// The name of a class as its source spells it, without its namespace: "TClasseCidadeDAO".
QString classNameOf(const std::type_info& type);

/// While on, the stack of every exception thrown, of whatever type, is kept for stackTraceOf(). The start-up of a
/// program turns it on, since any library may throw into an event handler.
void setThrowTracking(bool on);

}  // namespace novaprox
