#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame.hpp"
#include "platform/geometry.hpp"
#include "platform/pictures.hpp"

namespace platform {

struct Node;

/// A handle to something on the screen, which its group owns. Once the object is gone, and before
/// a handle has one, its commands do nothing and its queries give empty values.
class Object {
public:
    Object() = default;
    explicit Object(std::weak_ptr<Node> node) : node_(std::move(node)) {}

    bool exists() const { return !node_.expired(); }
    /// Takes the object off the screen for good, with all that it holds.
    void remove() const;

    std::string name() const;

    /// The object's centre, in screen units from the position of its group.
    Point position() const;
    void set_position(Point position) const;
    void set_x(double x) const;
    /// Empty for a text and for a plain group.
    Size size() const;

    /// From 0 (transparent) to 1 (opaque); other values are pulled into that range.
    double alpha() const;
    void set_alpha(double alpha) const;

    /// A hidden object is not drawn and takes no touches.
    bool visible() const;
    void set_visible(bool visible) const;

    /// Whether the object shows at this point of the screen, whatever is drawn over it.
    bool covers(Point point) const;

    /// Whether both handles were made for the same object.
    bool operator==(const Object& other) const;

protected:
    std::shared_ptr<Node> node() const { return node_.lock(); }

private:
    friend class Group;
    std::weak_ptr<Node> node_;
};

class Image : public Object {
public:
    using Object::Object;

    /// Shows another picture in the same place and at the same size.
    void set_picture(std::string_view file) const;
};

class Text : public Object {
public:
    using Object::Object;

    std::string text() const;
    void set_text(std::string text) const;
};

struct Stroke {
    Color color;
    double width = 1;
};

/// Holds objects and draws them in the order of their insertion, the last on top.
class Group : public Object {
public:
    using Object::Object;

    /// A picture centred on `position`, at its natural size unless one is given.
    Image add_image(std::string_view name, std::string_view file, Point position,
                    std::optional<Size> size = {}) const;
    /// One line of text centred on `position`.
    Text add_text(std::string_view name, Caption caption, Point position) const;
    /// A horizontal or vertical line with flat ends.
    Object add_line(std::string_view name, Point from, Point to, Stroke stroke) const;
    /// An empty group at this group's origin.
    Group add_group() const;
    /// A group whose objects show, and take touches, only within `area`. Its origin is the centre
    /// of the area. Windows do not nest.
    Group add_window(Rect area) const;

    /// Moves one of this group's objects to the top of its drawing order.
    void bring_to_top(const Object& object) const;

    /// Every object within the group, at any depth, from front to back.
    std::vector<Object> descendants() const;
    /// Appends what can be seen of the group to a list of things to draw.
    void draw(std::vector<DrawItem>& items) const;

private:
    std::weak_ptr<Node> add(Node child) const;
};

/// Owns everything on the screen.
class Display {
public:
    explicit Display(Pictures& pictures);

    /// Where the screens live.
    const Group& stage() const { return stage_; }
    /// Drawn above the screens, and never faded with them.
    const Group& overlay() const { return overlay_; }

    /// What shows wherever nothing is drawn. Black to begin with.
    Color background;

private:
    std::shared_ptr<Node> root_;
    Group stage_;
    Group overlay_;
};

}  // namespace platform
