#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/clock.hpp"

namespace platform {

/// Names one timer. It is never given out again, and the default value names none.
enum class TimerId : std::uint64_t {};

/// Calls functions after a delay. Timers belong to no screen: who starts one sees that it ends.
class Timers {
public:
    static constexpr int until_cancelled = 0;

    explicit Timers(const Clock& clock) : clock_(clock) {}

    /// Tick k comes in the first frame at or after k × `delay` from now, so a timer keeps its
    /// total time and may tick more than once in a frame. `delay` must be above zero.
    TimerId start(Duration delay, int iterations, std::function<void()> callback);

    /// Does nothing if the timer has ended. A callback may cancel its own timer.
    void cancel(TimerId id);

    /// How many timers are running.
    std::size_t count() const { return timers_.size(); }

    /// Runs every tick that is due, the earliest first.
    void update();

private:
    struct Timer {
        TimerId id;
        Duration due;
        Duration delay;
        int ticks_left;
        // Shared, so that a callback outlives its timer for as long as it runs.
        std::shared_ptr<std::function<void()>> callback;
    };

    const Clock& clock_;
    std::vector<Timer> timers_;
    std::uint64_t started_ = 0;
};

}  // namespace platform
