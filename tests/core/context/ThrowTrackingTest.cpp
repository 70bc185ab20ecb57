#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/Exception.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

/// Out of line, so that the stack names them.
[[gnu::noinline]] void rejectTheOrder() {
    throw std::invalid_argument("pedido sem itens");
}

[[gnu::noinline]] int readBeyondTheEnd(const std::vector<int>& items) {
    return items.at(items.size());
}

/// The stack trace of what `action` throws.
QString traceOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return stackTraceOf(error);
    }
    return "(nothing raised)";
}

/// Tracks throws for as long as it lives.
struct Tracking {
    Tracking() { setThrowTracking(true); }
    ~Tracking() { setThrowTracking(false); }
};

TEST(ThrowTracking, NamesTheFunctionsThatThrewAnyException) {
    const Tracking tracking;
    EXPECT_THAT(traceOf(rejectTheOrder), HasText("rejectTheOrder"));
    // Thrown inside the standard library.
    EXPECT_THAT(traceOf([] { readBeyondTheEnd({1, 2}); }), HasText("readBeyondTheEnd"));
}

TEST(ThrowTracking, KeepsTheStackOfAnExceptionRaisedAgainOnAnotherThread) {
    const Tracking tracking;
    std::exception_ptr error;
    std::thread([&] {
        try {
            rejectTheOrder();
        } catch (...) {
            error = std::current_exception();
        }
    }).join();
    EXPECT_THAT(traceOf([&] { std::rethrow_exception(error); }), HasText("rejectTheOrder"));
}

TEST(ThrowTracking, RecordsNothingWhileOffNotEvenTheStackOfAnEarlierExceptionAtTheSameAddress) {
    {
        const Tracking tracking;
        EXPECT_THAT(traceOf(rejectTheOrder), HasText("rejectTheOrder"));
    }
    // The allocator gives the next exception the place of the one just freed.
    EXPECT_EQ(traceOf(rejectTheOrder), "");
}

}  // namespace
}  // namespace novaprox
