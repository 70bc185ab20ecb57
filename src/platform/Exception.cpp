#include "platform/Exception.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <QStringList>

#include <cstdlib>
#include <memory>

namespace novaprox {
namespace {

constexpr std::size_t kMaxFrames = 64;

void ignoreError(void*, const char*, int) {}

backtrace_state* tracer() {
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, ignoreError, nullptr);
    return state;
}

QString demangled(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           std::free);
    return QString::fromUtf8(name ? name.get() : symbol);
}

int addSourceLine(void* lines, std::uintptr_t, const char* file, int line, const char* function) {
    if (function && file)
        *static_cast<QStringList*>(lines) << QString("%1 (%2:%3)").arg(demangled(function), file).arg(line);
    return 0;
}

void addSymbol(void* lines, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    if (symbol)
        *static_cast<QStringList*>(lines) << demangled(symbol);
}

/// More than one line when functions were inlined at the address, none when nothing is known of it.
QStringList describeFrame(std::uintptr_t address) {
    QStringList lines;
    backtrace_pcinfo(tracer(), address, addSourceLine, ignoreError, &lines);
    if (lines.isEmpty())
        backtrace_syminfo(tracer(), address, addSymbol, ignoreError, &lines);
    return lines;
}

}  // namespace

Exception::Exception(const QString& message) : std::runtime_error(message.toStdString()) {
    // Only addresses are taken here. Naming them reads the debug information, which most exceptions never need.
    const auto addFrame = [](void* data, std::uintptr_t address) {
        auto& frames = *static_cast<std::vector<std::uintptr_t>*>(data);
        frames.push_back(address);
        return frames.size() < kMaxFrames ? 0 : 1;
    };
    backtrace_simple(tracer(), 1, addFrame, ignoreError, &frames_);
}

QString Exception::Message() const {
    return messageOf(*this);
}

QString Exception::StackTrace() const {
    QStringList lines;
    for (const std::uintptr_t address : frames_)
        lines << describeFrame(address);
    return lines.join("\r\n");
}

QString messageOf(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

QString stackTraceOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return ours ? ours->StackTrace() : QString();
}

}  // namespace novaprox
