#pragma once

#include <chrono>

#include "platform/text/DateTime.h"

namespace novaprox {

/// The local date and time.
DateTime now();
/// Midnight of the current day.
DateTime today();
/// Pauses the calling thread.
void sleepFor(std::chrono::milliseconds duration);

/// Where now() and sleepFor() get their time from. Called on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime now();
    virtual void sleepFor(std::chrono::milliseconds duration);

    /// Puts another clock in place of the system's; null restores it. The clock is not owned.
    static void install(Clock* clock);
};

}  // namespace novaprox
