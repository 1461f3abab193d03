#pragma once

#include <array>

#include "platform/display_config.hpp"

namespace shell {

inline constexpr std::array<platform::PictureVariant, 2> picture_variants{{{"@2x", 2}, {"@4x", 4}}};

/// The logical screen, in whose units every position and size of the game is given.
inline constexpr platform::DisplayConfig config{
    .size = {360, 620},
    .narrowest_shape = 9.0 / 20,
    .widest_shape = 3.0 / 5,
    .frames_per_second = 30,
    .variants = picture_variants,
};

inline constexpr double screen_width = config.size.width;
inline constexpr double screen_height = config.size.height;
inline constexpr platform::Point centre = config.centre();

}  // namespace shell
