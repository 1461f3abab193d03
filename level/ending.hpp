#pragma once

#include "level/state.hpp"

namespace level {

/// The ending sequence: no more eggs are laid, play stops after half a second, and after four
/// seconds the screen is removed. Only a visit's first request counts. Whether the level was won
/// is looked up as the sequence goes, since eggs in the air may still change that.
void bitis_dizisi(Visit& visit);

/// Shows the level-complete picture, and has it blink for two seconds.
void start_blink(Visit& visit);

/// Takes the collision rules and the basket control off the screen, if they are still on it.
void disconnect_play(Visit& visit);

}  // namespace level
