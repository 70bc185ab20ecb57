#include "platform/CrossThread.h"

#include <QThread>

#include <condition_variable>
#include <mutex>
#include <utility>

#ifdef __SANITIZE_THREAD__
#include <sanitizer/tsan_interface.h>
#endif

namespace novaprox {
namespace {

// Qt passes the closure to the other thread under locks that the thread sanitizer cannot see, since Qt is built
// without it; these tell it of the hand-over that those locks order, so that it checks all else as usual.
#ifdef __SANITIZE_THREAD__
void handOver(void* key) {
    __tsan_release(key);
}
void takeOver(void* key) {
    __tsan_acquire(key);
}
#else
void handOver(void*) {}
void takeOver(void*) {}
#endif

/// Where a caller waits for its closure to have run, or to have been dropped.
class Completion {
public:
    void signal() {
        // The waiter destroys this as soon as it sees the flag, so the notification is sent under the lock.
        const std::lock_guard lock(mutex_);
        done_ = true;
        finished_.notify_all();
    }

    void wait() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return done_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
};

/// The closure as Qt keeps it. Qt moves it into its own record before it queues that, and the last move hands the
/// record over to the receiving thread. Its destruction, after the run or when the receiver went first, ends the wait
/// of a blocking caller.
class HandedClosure {
public:
    HandedClosure(std::function<void()> closure, Completion* completion)
        : closure_(std::move(closure)), completion_(completion) {}
    HandedClosure(HandedClosure&& other) noexcept
        : closure_(std::move(other.closure_)), completion_(std::exchange(other.completion_, nullptr)) {
        handOver(this);
    }
    HandedClosure(const HandedClosure&) = delete;
    HandedClosure& operator=(const HandedClosure&) = delete;
    HandedClosure& operator=(HandedClosure&&) = delete;
    ~HandedClosure() {
        takeOver(this);
        if (completion_)
            completion_->signal();
    }

    void operator()() {
        takeOver(this);
        closure_();
    }

private:
    std::function<void()> closure_;
    Completion* completion_;
};

}  // namespace

void invokeAcrossThreads(QObject* context, std::function<void()> closure, Qt::ConnectionType type) {
    if (type != Qt::BlockingQueuedConnection) {
        QMetaObject::invokeMethod(context, HandedClosure(std::move(closure), nullptr), type);
        return;
    }
    // Waiting for its own thread would never end.
    if (QThread::currentThread() == context->thread()) {
        closure();
        return;
    }
    // Qt's own blocking call would order the end of the run by a lock that the sanitizer cannot see, so the wait is
    // ours; the closure is queued like any other and runs after those queued before it.
    Completion completion;
    QMetaObject::invokeMethod(context, HandedClosure(std::move(closure), &completion), Qt::QueuedConnection);
    completion.wait();
}

}  // namespace novaprox
