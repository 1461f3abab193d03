#pragma once

#include <SDL.h>

#include <optional>

#include "platform/display_config.hpp"
#include "platform/geometry.hpp"
#include "platform/input.hpp"

namespace platform::sdl {

/// Makes one touch out of the fingers and the left mouse button: whichever goes down first has it
/// until it is lifted. A press in the window's margin is no touch.
class Pointer {
public:
    explicit Pointer(const DisplayConfig& config) : config_(config) {}

    /// What an SDL event means to the game, if anything, in a window of this size.
    std::optional<Input> translate(const SDL_Event& event, Size window);

private:
    /// A finger on a touch device. The mouse counts as one.
    struct Source {
        SDL_TouchID device;
        SDL_FingerID finger;

        bool operator==(const Source&) const = default;
    };
    static constexpr Source mouse{SDL_MOUSE_TOUCHID, 0};

    std::optional<Input> on_button(const SDL_MouseButtonEvent& event);
    std::optional<Input> on_motion(const SDL_MouseMotionEvent& event);
    std::optional<Input> on_wheel(const SDL_MouseWheelEvent& event) const;
    std::optional<Input> on_finger(const SDL_TouchFingerEvent& event, TouchPhase phase);
    std::optional<Input> touch(Source source, TouchPhase phase, double x, double y);
    bool in_margin(double x, double y) const;
    Point to_screen(double x, double y) const;

    DisplayConfig config_;
    Size window_;
    std::optional<Source> down_;
};

}  // namespace platform::sdl
