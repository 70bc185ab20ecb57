#pragma once

#include <atomic>

#include "platform/os/Clock.h"

namespace novaprox {

/// The clock of the process for as long as it lives. It stands still, and a sleep moves it on at once.
class FakeClock : public Clock {
public:
    explicit FakeClock(DateTime start = DateTime(2026, 3, 5, 14, 5, 9)) : now_(start.milliseconds()) { install(this); }
    ~FakeClock() override { install(nullptr); }

    DateTime now() override { return DateTime::fromMilliseconds(now_); }
    void sleepFor(std::chrono::milliseconds duration) override {
        now_ += duration.count();
        slept_ += duration.count();
    }

    void set(DateTime moment) { now_ = moment.milliseconds(); }
    std::chrono::milliseconds slept() const { return std::chrono::milliseconds(slept_); }

private:
    std::atomic<qint64> now_;
    std::atomic<qint64> slept_ = 0;
};

}  // namespace novaprox
