#pragma once

#include <functional>
#include <vector>

#include "platform/display.hpp"
#include "platform/input.hpp"
#include "platform/listeners.hpp"

namespace platform {

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Point position;  ///< On the screen.
    Object target;   ///< The object that listens; none for a listener of the whole screen.
};

using TouchListener = std::function<void(const TouchEvent&)>;
using WheelListener = std::function<void(double notches)>;

/// Hands input to its listeners. A touch goes, in all its phases, to the objects on which it
/// began, from front to back, and then to the listeners of the whole screen.
class Touch {
public:
    explicit Touch(Group stage) : stage_(std::move(stage)) {}

    /// Gives an object its listeners, which go with it. A listener may remove its own object.
    void listen(const Object& object, TouchListener on_touch, WheelListener on_wheel = {});

    /// Keeps the rest of the current touch for this object; the others hear "cancelled".
    void claim(const TouchEvent& event);

    void dispatch(const TouchInput& input);
    void dispatch(const WheelInput& input);

    /// Hear of every touch, wherever it is and whenever it began.
    Listeners<TouchEvent> screen_listeners;

private:
    struct Receiver {
        Object object;
        TouchListener on_touch;
        WheelListener on_wheel;

        void tell(TouchPhase phase, Point position) const;
    };

    std::vector<Receiver> receivers_at(Point point) const;

    Group stage_;
    std::vector<Receiver> receivers_;
    std::vector<Receiver> touched_;  ///< Those who share the current touch.
};

}  // namespace platform
