#pragma once

#include <span>
#include <string_view>

#include "platform/clock.hpp"
#include "platform/geometry.hpp"

namespace platform {

/// A sharper copy of a picture: "logo.png" with the suffix "@2x" is "logo@2x.png".
struct PictureVariant {
    std::string_view suffix;
    int scale = 1;  ///< Pixels to the screen unit.
};

/// What a game tells the platform about its screen.
struct DisplayConfig {
    Size size;  ///< The logical screen, in screen units.
    /// The shapes of window that the screen fills, as width over height. Beyond them cropping would
    /// hide too much, and the window gets a margin.
    double narrowest_shape = 0;
    double widest_shape = 0;
    int frames_per_second = 0;
    std::span<const PictureVariant> variants;  ///< From the smallest scale to the largest.

    constexpr Point centre() const { return {size.width / 2, size.height / 2}; }
    constexpr Duration frame_length() const {
        return Duration(std::chrono::seconds(1)) / frames_per_second;
    }
};

}  // namespace platform
