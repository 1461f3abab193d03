#include "platform/sdl/pointer.hpp"

#include <algorithm>

#include "platform/viewport.hpp"

namespace platform::sdl {

std::optional<Input> Pointer::translate(const SDL_Event& event, Size window) {
    window_ = window;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return on_button(event.button);
        case SDL_MOUSEMOTION:
            return on_motion(event.motion);
        case SDL_MOUSEWHEEL:
            return on_wheel(event.wheel);
        case SDL_FINGERDOWN:
            return on_finger(event.tfinger, TouchPhase::began);
        case SDL_FINGERMOTION:
            return on_finger(event.tfinger, TouchPhase::moved);
        case SDL_FINGERUP:
            return on_finger(event.tfinger, TouchPhase::ended);
        default:
            return std::nullopt;
    }
}

// SDL repeats fingers as mouse events and the mouse as a finger; the copies are dropped.

std::optional<Input> Pointer::on_button(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
    }
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    return touch(mouse, pressed ? TouchPhase::began : TouchPhase::ended, event.x, event.y);
}

std::optional<Input> Pointer::on_motion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    // If the button is up during a touch, its release went to another window.
    const bool held = (event.state & SDL_BUTTON_LMASK) != 0;
    return touch(mouse, held ? TouchPhase::moved : TouchPhase::ended, event.x, event.y);
}

std::optional<Input> Pointer::on_wheel(const SDL_MouseWheelEvent& event) const {
    return WheelInput{to_screen(event.mouseX, event.mouseY), -event.preciseY};
}

std::optional<Input> Pointer::on_finger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    if (event.touchId == SDL_MOUSE_TOUCHID) {
        return std::nullopt;
    }
    return touch({event.touchId, event.fingerId}, phase, event.x * window_.width,
                 event.y * window_.height);
}

std::optional<Input> Pointer::touch(Source source, TouchPhase phase, double x, double y) {
    if (phase == TouchPhase::began && in_margin(x, y)) {
        return std::nullopt;
    }
    if (phase == TouchPhase::began && !down_) {
        down_ = source;
    }
    if (down_ != source) {
        return std::nullopt;
    }
    if (phase == TouchPhase::ended) {
        down_.reset();
    }
    return TouchInput{phase, to_screen(x, y)};
}

bool Pointer::in_margin(double x, double y) const {
    // A finger on the window's last pixel is reported at its full width or height.
    const Point pixel{std::min(x, window_.width - 1), std::min(y, window_.height - 1)};
    return !game_area(config_, window_).contains(pixel);
}

Point Pointer::to_screen(double x, double y) const {
    // A drag may leave the game's area, but a finger cannot leave the glass.
    const Rect area = game_area(config_, window_);
    return Viewport(config_.size, area.size)
        .to_screen({std::clamp(x - area.left(), 0.0, area.size.width),
                    std::clamp(y - area.top(), 0.0, area.size.height)});
}

}  // namespace platform::sdl
