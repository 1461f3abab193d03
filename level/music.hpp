#pragma once

#include "level/state.hpp"

namespace level {

/// Starts the background music from its beginning if music is on, and stops it if it is off.
void follow_music_setting(Visit& visit);

/// Stops the background music, if this visit is playing it.
void stop_music(Visit& visit);

}  // namespace level
