#pragma once

#include <algorithm>

#include "platform/geometry.hpp"

namespace platform {

/// Lays the logical screen over a window: one factor fills it, centred, and the rest is cropped.
class Viewport {
public:
    Viewport(Size screen, Size window)
        : scale_(std::max(window.width / screen.width, window.height / screen.height)),
          origin_{(window.width - screen.width * scale_) / 2,
                  (window.height - screen.height * scale_) / 2} {}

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
