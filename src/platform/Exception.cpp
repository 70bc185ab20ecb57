#include "platform/Exception.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>

#include <QStringList>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>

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

using Frames = std::vector<std::uintptr_t>;

// Never inlined: the frames that it skips are counted from its own.
[[gnu::noinline]] Frames currentFrames(int skip) {
    Frames frames;
    const auto addFrame = [](void* data, std::uintptr_t address) {
        auto& collected = *static_cast<Frames*>(data);
        collected.push_back(address);
        return collected.size() < kMaxFrames ? 0 : 1;
    };
    backtrace_simple(tracer(), skip + 1, addFrame, ignoreError, &frames);
    return frames;
}

QString describeFrames(const Frames& frames) {
    QStringList lines;
    for (const std::uintptr_t address : frames)
        lines << describeFrame(address);
    return lines.join("\r\n");
}

/// The stacks of the last exceptions thrown, by the address of the thrown object. An exception lives on as long as
/// a handler has it, so a few dozen cover every one that can still be shown.
class ThrowRecords {
public:
    void add(const void* object, Frames frames) {
        const std::scoped_lock lock(mutex_);
        records_[next_] = {object, std::move(frames)};
        next_ = (next_ + 1) % records_.size();
    }

    /// A new exception may take the place of one that is gone: the stack of the old one is not its own.
    void forget(const void* object) {
        const std::scoped_lock lock(mutex_);
        for (Record& record : records_)
            if (record.object == object)
                record = {};
    }

    Frames find(const void* object) const {
        const std::scoped_lock lock(mutex_);
        for (std::size_t back = 1; back <= records_.size(); ++back) {
            const Record& record = records_[(next_ + records_.size() - back) % records_.size()];
            if (record.object == object)
                return record.frames;
        }
        return {};
    }

private:
    struct Record {
        const void* object = nullptr;
        Frames frames;
    };

    mutable std::mutex mutex_;
    std::array<Record, 32> records_;
    std::size_t next_ = 0;
};

std::atomic<bool> trackingThrows = false;

ThrowRecords& throwRecords() {
    static ThrowRecords records;
    return records;
}

}  // namespace

Exception::Exception(const QString& message) : std::runtime_error(message.toStdString()) {
    // Only addresses are taken here. Naming them reads the debug information, which most exceptions never need.
    frames_ = currentFrames(1);
}

QString Exception::Message() const {
    return messageOf(*this);
}

QString Exception::StackTrace() const {
    return describeFrames(frames_);
}

QString messageOf(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

QString classNameOf(const std::type_info& type) {
    return demangled(type.name()).section("::", -1);
}

QString stackTraceOf(const std::exception& error) {
    if (const auto* ours = dynamic_cast<const Exception*>(&error))
        return ours->StackTrace();
    // The whole object, which is what was thrown.
    return describeFrames(throwRecords().find(dynamic_cast<const void*>(&error)));
}

void setThrowTracking(bool on) {
    trackingThrows = on;
}

}  // namespace novaprox

/// Every throw of the process comes here first, since the program's definition takes the place of the runtime's.
void __cxxabiv1::__cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
    if (novaprox::trackingThrows)
        novaprox::throwRecords().add(object, novaprox::currentFrames(1));
    else
        novaprox::throwRecords().forget(object);
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto runtimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    runtimeThrow(object, type, destroy);
    std::abort();
}
