/*
 * Keeps what is on the screen as a tree of nodes and flattens it into a list of things to draw.
 * Parents own their children, while handles hold weak pointers that they lock for the length of
 * one call, so a handle to a removed object finds nothing. Positions count from the parent:
 * drawing sums them on the way down, touch tests on the way up. The order of a node's children is
 * their drawing order, the last in front.
 */
#include "platform/display.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

struct Node {
    std::string name{};
    std::optional<Look> look{};  // A group has none.
    Rect area{};                 // From the position of the parent.
    bool clips = false;
    double alpha = 1;
    bool visible = true;

    Pictures* pictures = nullptr;
    // Null in the root, where walks upwards end. A shared pointer here would make a cycle with
    // `children`, and neither node would be freed.
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children{};
};

namespace {

/// What an object takes over from the groups around it.
struct Surroundings {
    Point origin;
    double alpha = 1;
    std::optional<Rect> clip{};
};

Rect area_on_screen(const Node& node) {
    Rect area = node.area;
    for (const Node* group = node.parent; group != nullptr; group = group->parent) {
        area.centre = area.centre + group->area.centre;
    }
    return area;
}

bool can_be_seen(const Look& look, const Rect& area, const std::optional<Rect>& clip) {
    if (const auto* caption = std::get_if<Caption>(&look)) {
        // A caption's area has no size, so neither the size nor the clip test fits it; only a text
        // that is empty or all spaces is left out.
        return caption->text.find_first_not_of(' ') != std::string::npos;
    }
    if (const auto* color = std::get_if<Color>(&look); color != nullptr && color->alpha <= 0) {
        return false;
    }
    return area.size.width > 0 && area.size.height > 0 && (!clip || clip->overlaps(area));
}

void draw_node(const Node& node, const Surroundings& around, std::vector<DrawItem>& items) {
    // Less than this rounds to nothing in a colour channel of eight bits.
    constexpr double faintest_alpha = 0.5 / 255;
    // Opacities multiply, so two halves make 0.25. No alpha exceeds 1, so nothing below a faint
    // group can be stronger, and the whole branch is skipped.
    const double alpha = around.alpha * node.alpha;
    if (!node.visible || alpha < faintest_alpha) {
        return;
    }
    const Rect area{around.origin + node.area.centre, node.area.size};
    if (node.look && can_be_seen(*node.look, area, around.clip)) {
        items.push_back({*node.look, area, alpha, around.clip});
    }
    // Children are visited even if the node itself is out of sight, as they may lie outside its
    // area. A window's area replaces the outer clip.
    for (const auto& child : node.children) {
        draw_node(*child, {area.centre, alpha, node.clips ? area : around.clip}, items);
    }
}

void collect_descendants(const Node& group, std::vector<Object>& objects) {
    // Front to back is the drawing order reversed: with children A and B, and C inside B, the
    // result is C, B, A.
    for (std::size_t i = group.children.size(); i-- > 0;) {
        collect_descendants(*group.children[i], objects);
        objects.emplace_back(group.children[i]);
    }
}

}  // namespace

void Object::remove() const {
    if (const auto self = node()) {
        std::erase(self->parent->children, self);
    }
}

std::string Object::name() const {
    const auto self = node();
    return self ? self->name : "";
}

Point Object::position() const {
    const auto self = node();
    return self ? self->area.centre : Point{};
}

void Object::set_position(Point position) const {
    if (const auto self = node()) {
        self->area.centre = position;
    }
}

void Object::set_x(double x) const {
    set_position({x, position().y});
}

Size Object::size() const {
    const auto self = node();
    return self ? self->area.size : Size{};
}

double Object::alpha() const {
    const auto self = node();
    return self ? self->alpha : 0;
}

void Object::set_alpha(double alpha) const {
    if (const auto self = node()) {
        self->alpha = std::clamp(alpha, 0.0, 1.0);
    }
}

bool Object::visible() const {
    const auto self = node();
    return self && self->visible;
}

void Object::set_visible(bool visible) const {
    if (const auto self = node()) {
        self->visible = visible;
    }
}

bool Object::covers(Point point) const {
    const auto self = node();
    if (!self || !area_on_screen(*self).contains(point)) {
        return false;
    }
    for (const Node* each = self.get(); each != nullptr; each = each->parent) {
        if (!each->visible || (each->clips && !area_on_screen(*each).contains(point))) {
            return false;
        }
    }
    return true;
}

bool Object::operator==(const Object& other) const {
    // Compares ownership and not addresses, so handles to a removed object still match each other
    // and differ from those to a later one.
    return !node_.owner_before(other.node_) && !other.node_.owner_before(node_);
}

void Image::set_picture(std::string_view file) const {
    if (const auto self = node()) {
        self->look = &self->pictures->get(file);
    }
}

std::string Text::text() const {
    const auto self = node();
    // Needs a node whose look is a caption, as add_text() makes; std::get throws for another look.
    return self ? std::get<Caption>(*self->look).text : "";
}

void Text::set_text(std::string text) const {
    if (const auto self = node()) {
        std::get<Caption>(*self->look).text = std::move(text);
    }
}

Image Group::add_image(std::string_view name, std::string_view file, Point position,
                       std::optional<Size> size) const {
    const auto self = node();
    if (!self) {
        return {};
    }
    const Picture& picture = self->pictures->get(file);
    return Image(add({std::string(name), &picture, {position, size.value_or(picture.size)}}));
}

Text Group::add_text(std::string_view name, Caption caption, Point position) const {
    return Text(add({std::string(name), std::move(caption), {position, {}}}));
}

Object Group::add_line(std::string_view name, Point from, Point to, Stroke stroke) const {
    const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    // From (0, 10) to (40, 10) with width 2 gives centre (20, 10) and size 40 by 2.
    const Size size = from.y == to.y ? Size{std::abs(to.x - from.x), stroke.width}
                                     : Size{stroke.width, std::abs(to.y - from.y)};
    return Object(add({std::string(name), stroke.color, {middle, size}}));
}

Group Group::add_group() const {
    return Group(add({}));
}

Group Group::add_window(Rect area) const {
    return Group(add({.area = area, .clips = true}));
}

void Group::bring_to_top(const Object& object) const {
    if (const auto self = node()) {
        const auto found = std::ranges::find(self->children, object.node());
        if (found != self->children.end()) {
            // Moves one element to the end and keeps the others in order: A, B, C becomes B, C, A
            // for A.
            std::rotate(found, found + 1, self->children.end());
        }
    }
}

std::vector<Object> Group::descendants() const {
    std::vector<Object> objects;
    if (const auto self = node()) {
        collect_descendants(*self, objects);
    }
    return objects;
}

void Group::draw(std::vector<DrawItem>& items) const {
    if (const auto self = node()) {
        draw_node(*self, {}, items);
    }
}

std::weak_ptr<Node> Group::add(Node child) const {
    const auto self = node();
    if (!self) {
        return {};
    }
    child.pictures = self->pictures;
    child.parent = self.get();
    return self->children.emplace_back(std::make_shared<Node>(std::move(child)));
}

// The root must be made before the two groups, whose handles are weak; members are initialized in
// the order of their declaration.
Display::Display(Pictures& pictures)
    : root_(std::make_shared<Node>(Node{.pictures = &pictures})),
      stage_(Group(root_).add_group()),
      overlay_(Group(root_).add_group()) {}

}  // namespace platform
