#pragma once

#include "level/state.hpp"

namespace level {

/// Fades the title out over three seconds, and then shows the menu button.
void start_title_fade(Visit& visit);

}  // namespace level
