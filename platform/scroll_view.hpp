#pragma once

#include "platform/display.hpp"
#include "platform/runtime.hpp"

namespace platform {

/// Adds a window onto taller content, which scrolls vertically by drag, with momentum, and by the
/// mouse wheel. It has no background and needs no owner: it goes with its group.
///
/// Returns the group for the content, whose origin is the content's top-left corner.
Group add_scroll_view(Runtime& runtime, const Group& group, Rect window, double content_height);

}  // namespace platform
