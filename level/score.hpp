#pragma once

#include "level/state.hpp"

namespace level {

/// Work out the score: adds one point, and completes the level when that reaches the target.
void puan_hesapla(Visit& visit);

/// Lose a life: takes one, and the game is over whenever that leaves none.
void can_dusme(Visit& visit);

}  // namespace level
