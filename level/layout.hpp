#pragma once

#include "level/state.hpp"

namespace level {

/// The progress line's right end when the score is 0, and when the target is reached.
inline constexpr double progress_empty_x = 30;
inline constexpr double progress_full_x = 170;

/// Builds the playfield, the HUD and the side panel in the view, all of it still at rest.
void build_layout(Visit& visit, const platform::Group& view);

/// Draws the progress line anew up to `right_end`, over everything but the score.
void redraw_progress_line(BolumDurumu& state, double right_end);

}  // namespace level
