#include "platform/button.hpp"

namespace platform {
namespace {

// A button gives a little under the finger, so that a press shows even with only one picture.
constexpr double pressed_scale = 0.94;

}  // namespace

Object add_button(Touch& touch, const Group& group, ButtonOptions options) {
    Image image =
        group.add_image(options.id, options.normal_picture, options.position, options.size);
    if (!options.enabled) {
        return image;
    }
    const Size size = image.size();
    touch.listen(image, [image, size, options = std::move(options)](TouchEvent event) {
        // Back to its full size first: that is the area in which the finger counts as on it.
        image.set_picture(options.normal_picture, size);
        const bool on_button = image.covers(event.position);
        const bool held = event.phase == TouchPhase::began || event.phase == TouchPhase::moved;
        if (held && on_button) {
            image.set_picture(options.pressed_picture,
                              {size.width * pressed_scale, size.height * pressed_scale});
        }
        if (event.phase == TouchPhase::ended && !on_button) {
            event.phase = TouchPhase::cancelled;
        }
        options.on_event(event);
    });
    return image;
}

}  // namespace platform
