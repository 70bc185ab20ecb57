/*
 * Plays a serial device on the master side of a pseudo-terminal, while the code under test opens
 * the other side by name. One thread waits for bytes, records them and writes back the answer; the
 * mutex guards the record, which the test reads from its own thread.
 */
#include "support/FakeSerialDevice.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace novaprox {

FakeSerialDevice::FakeSerialDevice(Answer answer) : answer_(std::move(answer)) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal");
    port_ = QString::fromLocal8Bit(ptsname(master_));
    // Raw on the device's side too, so that bytes pass as they are.
    termios settings{};
    tcgetattr(master_, &settings);
    cfmakeraw(&settings);
    tcsetattr(master_, TCSANOW, &settings);
    // Started last, since serve() uses the descriptor and the answer function at once.
    thread_ = std::thread([this] { serve(); });
}

FakeSerialDevice::~FakeSerialDevice() {
    // The thread sees the flag after at most one short wait, and it must have ended before its
    // descriptor is closed.
    stop_ = true;
    thread_.join();
    close(master_);
}

QByteArray FakeSerialDevice::received() const {
    const std::lock_guard lock(mutex_);
    return received_;
}

void FakeSerialDevice::serve() {
    while (!stop_) {
        pollfd watch{master_, POLLIN, 0};
        if (poll(&watch, 1, 20) <= 0 || (watch.revents & POLLIN) == 0) {
            // With the other side closed, a pseudo-terminal reports a hang-up until it is opened again.
            if (watch.revents & POLLHUP)
                usleep(20'000);
            continue;
        }
        char buffer[4096];
        const auto count = read(master_, buffer, sizeof buffer);
        if (count <= 0)
            continue;
        const QByteArray piece(buffer, static_cast<qsizetype>(count));
        {
            const std::lock_guard lock(mutex_);
            received_ += piece;
        }
        // Runs outside the lock, so the function may call received(). A piece is whatever one read
        // returned, not necessarily a whole message.
        if (answer_) {
            const QByteArray reply = answer_(piece);
            if (!reply.isEmpty() && write(master_, reply.data(), static_cast<size_t>(reply.size())) < 0)
                return;
        }
    }
}

}  // namespace novaprox
