#include "ui/layout/SyncSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Exception.h"
#include "platform/os/Files.h"

namespace novaprox {

namespace {

/// Waits for `descriptor` to become readable, or for the stop; -1 waits for the stop alone.
int waitReadable(int descriptor, std::chrono::milliseconds timeout, const StopSignal& stop) {
    pollfd watched[2] = {{stop.descriptor(), POLLIN, 0}, {descriptor, POLLIN, 0}};
    const int count = descriptor >= 0 ? 2 : 1;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int result = ::poll(watched, count, static_cast<int>(std::max<qint64>(left.count(), 0)));
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return result;
        if (watched[0].revents != 0)
            return 0;
        return 1;
    }
}

bool isPipe(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode);
}

}  // namespace

StopSignal::StopSignal() : descriptor_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (descriptor_ < 0)
        throw Exception("Não foi possível criar o sinal de parada: " + lastSystemError());
}

StopSignal::~StopSignal() {
    ::close(descriptor_);
}

void StopSignal::request() {
    const quint64 one = 1;
    [[maybe_unused]] const auto written = ::write(descriptor_, &one, sizeof one);
}

bool StopSignal::requested() const {
    pollfd watched{descriptor_, POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0;
}

bool StopSignal::sleep(std::chrono::milliseconds duration) const {
    waitReadable(-1, duration, *this);
    return !requested();
}

WakeUpEvent::WakeUpEvent(QString path) : path_(std::move(path)) {
    const QByteArray file = path_.toLocal8Bit();
    if (::mkfifo(file.constData(), 0600) != 0 && errno != EEXIST)
        return;
    // Held for reading and writing, so that the pipe never reports an end while no writer has it open.
    const int descriptor = ::open(file.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    if (!isPipe(descriptor)) {
        ::close(descriptor);
        return;
    }
    descriptor_ = descriptor;
}

WakeUpEvent::~WakeUpEvent() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool WakeUpEvent::wait(std::chrono::milliseconds timeout, const StopSignal& stop) {
    if (waitReadable(descriptor_, timeout, stop) <= 0)
        return false;
    // Every setting so far counts as this one.
    char buffer[256];
    while (::read(descriptor_, buffer, sizeof buffer) > 0) {
    }
    return true;
}

bool WakeUpEvent::set(const QString& path) {
    // Without a reader, opening a pipe for writing without blocking fails, which is "nobody waits".
    const int descriptor = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    bool set = false;
    if (isPipe(descriptor)) {
        const char byte = 1;
        // A full pipe is a set event already.
        set = ::write(descriptor, &byte, 1) == 1 || errno == EAGAIN;
    }
    ::close(descriptor);
    return set;
}

FileLock::FileLock(const QString& path) {
    const int descriptor = ::open(path.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return;
    }
    descriptor_ = descriptor;
}

FileLock::~FileLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

}  // namespace novaprox
