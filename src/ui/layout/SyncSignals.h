#pragma once

#include <QString>

#include <chrono>

namespace novaprox {

/// A stop request that ends every wait of one thread at once.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    void request();
    bool requested() const;
    /// Sleeps for the time given or until stop is requested; false when stopped.
    bool sleep(std::chrono::milliseconds duration) const;
    /// For poll(); readable once stop is requested.
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

/// A wake-up that crosses processes: a named pipe that the waiting thread holds open. Setting it when nobody waits
/// does nothing; several settings before a wait count as one.
class WakeUpEvent {
public:
    /// Creates the pipe at `path` when it is missing; valid() tells whether it can be waited for.
    explicit WakeUpEvent(QString path);
    ~WakeUpEvent();
    WakeUpEvent(const WakeUpEvent&) = delete;
    WakeUpEvent& operator=(const WakeUpEvent&) = delete;

    bool valid() const { return descriptor_ >= 0; }
    /// True when set, false after the time-out or a stop request.
    bool wait(std::chrono::milliseconds timeout, const StopSignal& stop);

    /// Sets the event that a waiter holds at `path`; false when nobody holds it.
    static bool set(const QString& path);

private:
    QString path_;
    int descriptor_ = -1;
};

/// An exclusive advisory lock on a file, held while the object lives; it ends with the process however that ends.
class FileLock {
public:
    /// Creates the file when missing; never waits.
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace novaprox
