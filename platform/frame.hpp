#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/pictures.hpp"

namespace platform {

/// Components run from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    auto operator<=>(const Color&) const = default;
};

enum class FontWeight { regular, bold };

struct TextStyle {
    FontWeight weight = FontWeight::regular;
    double size = 0;  ///< The font's em, in screen units.
    Color color;

    auto operator<=>(const TextStyle&) const = default;
};

/// One line of UTF-8 text in the system font.
struct Caption {
    std::string text;
    TextStyle style;

    auto operator<=>(const Caption&) const = default;
};

/// A picture or a plain colour fills its area; a caption is centred on it.
using Look = std::variant<const Picture*, Color, Caption>;

/// One thing to draw, in screen units.
struct DrawItem {
    Look look;
    Rect area;
    double alpha = 1;
    std::optional<Rect> clip{};  ///< Nothing is drawn outside it.

    bool operator==(const DrawItem&) const = default;
};

/// Items from back to front. Below opacity 1 they are first put together over the background
/// colour and then blended as one picture.
struct Layer {
    std::vector<DrawItem> items;
    double opacity = 1;

    bool operator==(const Layer&) const = default;
};

/// All that a front end needs to draw one frame, from back to front. Equal frames look the same.
struct Frame {
    Color background;
    Layer leaving;  ///< During a fade, the last look of the screen that was left.
    Layer screen;
    Layer overlay;

    bool operator==(const Frame&) const = default;
};

}  // namespace platform
