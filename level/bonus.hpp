#pragma once

#include "level/state.hpp"

namespace level {

/// The golden egg's options: rolls the level's bonus die and applies the outcome, which lasts for
/// the rest of the visit.
void altin_yumurta_secenekleri(Visit& visit);

}  // namespace level
