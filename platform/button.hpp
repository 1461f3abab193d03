#pragma once

#include <optional>
#include <string>

#include "platform/display.hpp"
#include "platform/touch.hpp"

namespace platform {

struct ButtonOptions {
    std::string id;  ///< Becomes the button's object name.
    std::string normal_picture;
    std::string pressed_picture;
    Point position;
    std::optional<Size> size{};  ///< By default the natural size of the normal picture.
    bool enabled = true;         ///< A disabled button does not react at all.
    /// Hears "ended" only for a touch that began on the button, was lifted on it and did not
    /// become a scroll. Any other touch on it closes with "cancelled".
    TouchListener on_event;
};

/// Adds an image button to a group. It needs no owner: it goes with its object.
Object add_button(Touch& touch, const Group& group, ButtonOptions options);

}  // namespace platform
