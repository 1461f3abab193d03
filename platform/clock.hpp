#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

/// Game time. Its unit divides both a millisecond and a frame, so no sum is ever rounded.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

/// Game time as a count of frames: it knows nothing of the wall clock and cannot drift.
class Clock {
public:
    explicit Clock(Duration frame_length) : frame_length_(frame_length) {}

    /// The time since the game started.
    Duration now() const { return frames_ * frame_length_; }
    Duration frame_length() const { return frame_length_; }
    void tick() { ++frames_; }

private:
    Duration frame_length_;
    std::int64_t frames_ = 0;
};

/// `part` as a share of `whole`: 0.5 for half of it.
constexpr double fraction(Duration part, Duration whole) {
    return static_cast<double>(part.count()) / static_cast<double>(whole.count());
}

}  // namespace platform
