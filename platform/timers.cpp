/*
 * Keeps timers in a list and, on each update, runs the callbacks that are due, earliest first.
 */
#include "platform/timers.hpp"

#include <algorithm>

namespace platform {

TimerId Timers::start(Duration delay, int iterations, std::function<void()> callback) {
    const TimerId id{++started_};
    timers_.push_back({id, clock_.now() + delay, delay, iterations,
                       std::make_shared<std::function<void()>>(std::move(callback))});
    return id;
}

void Timers::cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

void Timers::update() {
    while (true) {
        const auto next = std::ranges::min_element(timers_, {}, &Timer::due);
        if (next == timers_.end() || next->due > clock_.now()) {
            return;
        }
        // The books are done first: the callback may start and cancel timers.
        const auto callback = next->callback;
        // Counting from the old due time, not from now, makes up for late updates: with a delay of
        // 10, a timer due at 10 ticks three times at 35, for 10, 20 and 30.
        next->due += next->delay;
        if (next->ticks_left != until_cancelled && --next->ticks_left == 0) {
            timers_.erase(next);
        }
        (*callback)();
    }
}

}  // namespace platform
