/*
 * Adds an image and wraps the caller's listener, so that the picture follows the touch and a lift
 * outside the button arrives as cancelled.
 */
#include "platform/button.hpp"

namespace platform {

Object add_button(Touch& touch, const Group& group, ButtonOptions options) {
    Image image =
        group.add_image(options.id, options.normal_picture, options.position, options.size);
    if (!options.enabled) {
        return image;
    }
    touch.listen(image, [image, options = std::move(options)](TouchEvent event) {
        const bool on_button = image.covers(event.position);
        const bool held = event.phase == TouchPhase::began || event.phase == TouchPhase::moved;
        // Sliding off the button while holding shows the normal picture, and sliding back shows
        // the pressed one.
        image.set_picture(held && on_button ? options.pressed_picture : options.normal_picture);
        if (event.phase == TouchPhase::ended && !on_button) {
            event.phase = TouchPhase::cancelled;
        }
        options.on_event(event);
    });
    return image;
}

}  // namespace platform
