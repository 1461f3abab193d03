#pragma once

#include <chrono>
#include <cstdint>

#include "platform/clock.hpp"

namespace platform {

/// Ties game frames to the wall clock. Frames are counted from one fixed moment, so late wake-ups
/// do not add up.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// The first frame is due at `start`.
    FramePacer(Duration frame_length, TimePoint start)
        : frame_length_(frame_length), start_(start) {}

    /// When the next frame is due.
    TimePoint next_frame() const;

    /// How many frames to run now. A short delay is made up for; after a stall the time is
    /// written off, and the game goes on where it was.
    int take_due_frames(TimePoint now);

private:
    Duration frame_length_;
    TimePoint start_;
    std::int64_t frames_ = 0;
};

}  // namespace platform
