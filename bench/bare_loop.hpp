#pragma once

#include "bench/usage.hpp"

namespace bench {

/// The yardstick, the least that a window can cost: SDL alone, drawing one opaque picture over
/// the whole window 30 times a second.
Usage bare_loop();

}  // namespace bench
