#pragma once

namespace platform {

/// A place or a direction. On the screen x grows to the right and y downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle, given by its centre as everything on the screen is.
struct Rect {
    Point centre;
    Size size;

    constexpr double left() const { return centre.x - size.width / 2; }
    constexpr double right() const { return centre.x + size.width / 2; }
    constexpr double top() const { return centre.y - size.height / 2; }
    constexpr double bottom() const { return centre.y + size.height / 2; }

    /// The left and top edges belong to the rectangle, the other two do not.
    constexpr bool contains(Point point) const {
        return point.x >= left() && point.x < right() && point.y >= top() && point.y < bottom();
    }

    constexpr bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && top() < other.bottom() &&
               other.top() < bottom();
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace platform
