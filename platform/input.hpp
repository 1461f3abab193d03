#pragma once

#include <variant>

#include "platform/geometry.hpp"

namespace platform {

enum class TouchPhase {
    began,
    moved,
    ended,
    cancelled,  ///< Another object has claimed the touch. Only an object's listener hears this.
};

/// What the one finger did, in screen units.
struct TouchInput {
    TouchPhase phase = TouchPhase::began;
    Point position;

    bool operator==(const TouchInput&) const = default;
};

/// A turn of the mouse wheel with the pointer at `position`.
struct WheelInput {
    Point position;
    double notches = 0;  ///< Above zero to see what lies further down.

    bool operator==(const WheelInput&) const = default;
};

using Input = std::variant<TouchInput, WheelInput>;

}  // namespace platform
