#pragma once

#include "level/state.hpp"

namespace level {

/// Create the chickens: places them in their rows, and notes where they lay.
void tavuk_olustur(Visit& visit, int count);

/// Create an egg: a chicken picked at random lays one of a kind picked at random.
void yumurta_olustur(Visit& visit);

/// The kind of the egg that bears this object name.
YumurtaTuru kind_of_egg(const LevelRow& row, std::string_view name);

/// Has the eggs fall by the visit's `dusme_hizi`, also those that are in the air.
void apply_gravity(Visit& visit);

}  // namespace level
