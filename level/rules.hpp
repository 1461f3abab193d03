#pragma once

#include "level/state.hpp"

namespace level {

/// On collision: applies the rule for what the egg touched and what kind it is, and removes it.
void carpisma_olunca(Visit& visit, const platform::Collision& collision);

}  // namespace level
