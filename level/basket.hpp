#pragma once

#include "level/state.hpp"

namespace level {

/// Puts a basket of this size on top of the screen, in place of the old one. It has no body yet.
void place_basket(BolumDurumu& state, SepetDurumu size, platform::Point position);

/// Gives the basket the body with which it catches.
void add_basket_body(Visit& visit);

}  // namespace level
