#pragma once

#include <algorithm>
#include <cmath>

#include "platform/display_config.hpp"
#include "platform/geometry.hpp"

namespace platform {

/// The part of a window that shows the game: the largest centred area of a shape that the game
/// allows, in whole pixels. The rest is margin.
inline Rect game_area(const DisplayConfig& config, Size window) {
    const Size size{std::min(window.width, std::round(window.height * config.widest_shape)),
                    std::min(window.height, std::round(window.width / config.narrowest_shape))};
    const Point corner{std::floor((window.width - size.width) / 2),
                       std::floor((window.height - size.height) / 2)};
    return {corner + Point{size.width / 2, size.height / 2}, size};
}

/// Lays the logical screen over a window's game area: one factor fills it, centred, and the rest is
/// cropped. Pixels count from the area's corner.
class Viewport {
public:
    Viewport(Size screen, Size area)
        : scale_(std::max(area.width / screen.width, area.height / screen.height)),
          origin_{(area.width - screen.width * scale_) / 2,
                  (area.height - screen.height * scale_) / 2} {}

    /// Window pixels to the screen unit.
    double scale() const { return scale_; }

    Rect to_window(const Rect& area) const {
        return {origin_ + Point{area.centre.x * scale_, area.centre.y * scale_},
                {area.size.width * scale_, area.size.height * scale_}};
    }

    Point to_screen(Point pixel) const {
        return {(pixel.x - origin_.x) / scale_, (pixel.y - origin_.y) / scale_};
    }

private:
    double scale_;
    Point origin_;
};

}  // namespace platform
