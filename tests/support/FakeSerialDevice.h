#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace novaprox {

/// A device at the far end of a pseudo-terminal: the code under test opens `port()` as its serial port, and the
/// device answers each piece that it receives as `answer` says, on a thread of its own.
class FakeSerialDevice {
public:
    using Answer = std::function<QByteArray(const QByteArray& received)>;

    explicit FakeSerialDevice(Answer answer = {});
    ~FakeSerialDevice();

    QString port() const { return port_; }
    /// Everything received so far.
    QByteArray received() const;

private:
    void serve();

    int master_ = -1;
    QString port_;
    Answer answer_;
    mutable std::mutex mutex_;
    QByteArray received_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace novaprox
