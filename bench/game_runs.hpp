#pragma once

#include "bench/usage.hpp"

namespace bench {

/// The main menu in a window, untouched.
Usage idle_menu();

/// The simulated player in a window, from the splash into level 30, which has the most to draw.
Usage play();

struct Growth {
    double after_level_21_mib = 0;
    double after_level_30_mib = 0;
};

/// All 30 levels in a window, sped up by drawing only some of the frames.
Growth whole_game_in_a_window();

/// All 30 levels with no window, every frame's list of things to draw included. Gives game time
/// divided by real time.
double whole_game_without_a_window();

}  // namespace bench
