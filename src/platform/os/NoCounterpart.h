#pragma once

/// Services of the Windows desktop that have no counterpart on Linux. They do nothing, and nothing else in the system
/// does nothing.
namespace novaprox::no_counterpart {

/// There is no web cache shared between programs.
inline void clearWebCache() {}

/// A program cannot block the desktop's input. Answers whether input is now as asked.
inline bool blockInput(bool block) {
    return !block;
}

}  // namespace novaprox::no_counterpart
