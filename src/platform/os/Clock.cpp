/*
 * Takes the time for now, today and sleepFor from one replaceable clock: the installed one, or a
 * built-in one on the system's time.
 */
#include "platform/os/Clock.h"

#include <atomic>
#include <thread>

namespace novaprox {
namespace {

std::atomic<Clock*> installedClock = nullptr;

Clock& currentClock() {
    static Clock systemClock;
    // Read once into a local, since install(nullptr) on another thread could otherwise come
    // between test and use.
    Clock* installed = installedClock;
    return installed ? *installed : systemClock;
}

}  // namespace

DateTime now() {
    return currentClock().now();
}

DateTime today() {
    return now().dateOnly();
}

void sleepFor(std::chrono::milliseconds duration) {
    currentClock().sleepFor(duration);
}

DateTime Clock::now() {
    return DateTime(QDateTime::currentDateTime());
}

void Clock::sleepFor(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

void Clock::install(Clock* clock) {
    installedClock = clock;
}

}  // namespace novaprox
