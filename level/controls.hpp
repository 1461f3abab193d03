#pragma once

#include "level/state.hpp"

namespace level {

/// Basket movement: glides the basket after a finger that moves or is lifted, anywhere.
void sepet_hareket(Visit& visit, const platform::TouchEvent& event);

/// A button was pressed: works the menu button and the two switches of the side panel.
void buttona_basildi(Visit& visit, const platform::TouchEvent& event);

}  // namespace level
