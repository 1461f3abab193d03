/*
 * Counts the frames that have fallen due since a start moment and drops the backlog after a long
 * stall.
 */
#include "platform/frame_pacer.hpp"

namespace platform {
namespace {

constexpr std::chrono::milliseconds longest_delay_made_up{200};

}  // namespace

FramePacer::TimePoint FramePacer::next_frame() const {
    return start_ + std::chrono::ceil<TimePoint::duration>(frames_ * frame_length_);
}

int FramePacer::take_due_frames(TimePoint now) {
    if (now - next_frame() > longest_delay_made_up) {
        // The count restarts with one frame due at `now`.
        start_ = now;
        frames_ = 0;
    }
    int due = 0;
    while (next_frame() <= now) {
        ++frames_;
        ++due;
    }
    return due;
}

}  // namespace platform
