/*
 * Scrolls tall content within a window by moving its group. A drag sets the offset directly and
 * leaves a speed behind; the wheel adds to the speed alone. A ticker that runs once a frame
 * measures the speed while a finger is down, spends it once the finger is up, and then stops
 * itself. Each movement goes through scroll_to, which keeps the offset within range.
 */
#include "platform/scroll_view.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {
namespace {

// Distances are in screen units, speeds in screen units to the frame.
constexpr double drag_threshold = 10;  // A finger that strays less is still tapping.
constexpr double wheel_notch = 60;
constexpr double speed_kept_per_frame = 0.9;
constexpr double resting_speed = 0.3;
constexpr double flying_speed = 4;  // Above this a touch stops the content and presses nothing.

class ScrollView : public std::enable_shared_from_this<ScrollView> {
public:
    ScrollView(Runtime& runtime, Group content, Size window, double content_height)
        : runtime_(runtime),
          content_(std::move(content)),
          window_(window),
          greatest_offset_(std::max(0.0, content_height - window.height)) {
        scroll_to(0);
    }

    void on_touch(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            press(event);
        } else if (event.phase == TouchPhase::moved) {
            move(event);
        } else {
            finger_ = Finger::up;
        }
    }

    // From rest, one notch gives a speed of 60 * 0.1 = 6; the frames then move the content by 6,
    // 5.4, 4.86 and so on, a sum that tends to 60.
    void on_wheel(double notches) {
        if (finger_ == Finger::up) {
            // The push with which the content coasts just this far.
            speed_ += notches * wheel_notch * (1 - speed_kept_per_frame);
            wake();
        }
    }

private:
    enum class Finger { up, resting, dragging };

    void press(const TouchEvent& event) {
        finger_ = Finger::resting;
        finger_y_ = event.position.y;
        if (std::abs(speed_) > flying_speed) {
            start_drag(event);
        }
        speed_ = 0;
        // Coasting does not update this, so without the line the first frame would take old
        // movement for speed.
        offset_last_frame_ = offset_;
        wake();
    }

    void move(const TouchEvent& event) {
        // Positive when the finger moves up: from 300 to 280 the offset grows by 20. While the
        // finger rests, finger_y_ stays at the place of the press, so slow steps add up to the
        // threshold.
        const double distance = finger_y_ - event.position.y;
        if (finger_ == Finger::resting && std::abs(distance) > drag_threshold) {
            start_drag(event);
        }
        if (finger_ == Finger::dragging) {
            scroll_to(offset_ + distance);
            finger_y_ = event.position.y;
        }
    }

    void start_drag(const TouchEvent& event) {
        finger_ = Finger::dragging;
        runtime_.touch.claim(event);
    }

    /// Has `on_frame` called until the content is at rest again.
    void wake() {
        runtime_.timers.cancel(ticker_);
        // The callback holds a shared pointer, which keeps the view alive while the ticker runs.
        ticker_ = runtime_.timers.start(runtime_.clock.frame_length(), Timers::until_cancelled,
                                        [self = shared_from_this()] { self->on_frame(); });
    }

    void on_frame() {
        if (finger_ == Finger::up) {
            coast();
        } else {
            // Averaged, since touches do not come evenly spread over the frames.
            speed_ = (speed_ + offset_ - offset_last_frame_) / 2;
            offset_last_frame_ = offset_;
        }
        // A finger that holds still keeps the ticker running, as a later drag needs its speed
        // measured.
        if (!content_.exists() || (finger_ == Finger::up && speed_ == 0)) {
            runtime_.timers.cancel(ticker_);
        }
    }

    void coast() {
        const double before = offset_;
        if (std::abs(speed_) >= resting_speed) {
            scroll_to(offset_ + speed_);
        }
        // The offset stays the same when the speed is below the resting speed or the content is at
        // an edge; both end the coasting.
        speed_ = offset_ == before ? 0 : speed_ * speed_kept_per_frame;
    }

    void scroll_to(double offset) {
        offset_ = std::clamp(offset, 0.0, greatest_offset_);
        content_.set_position({-window_.width / 2, -window_.height / 2 - offset_});
    }

    Runtime& runtime_;
    Group content_;
    Size window_;
    double greatest_offset_;
    double offset_ = 0;  // How much of the content lies above the window.
    double offset_last_frame_ = 0;
    double speed_ = 0;
    Finger finger_ = Finger::up;
    double finger_y_ = 0;
    TimerId ticker_{};
};

}  // namespace

Group add_scroll_view(Runtime& runtime, const Group& group, Rect window, double content_height) {
    const Group frame = group.add_window(window);
    Group content = frame.add_group();
    const auto view = std::make_shared<ScrollView>(runtime, content, window.size, content_height);
    // The two handlers own the view once this function has returned.
    runtime.touch.listen(
        frame, [view](const TouchEvent& event) { view->on_touch(event); },
        [view](double notches) { view->on_wheel(notches); });
    return content;
}

}  // namespace platform
