#pragma once

#include <optional>
#include <string>

#include "platform/geometry.hpp"
#include "platform/sdl/owned.hpp"

namespace platform::sdl {

/// SDL itself, and a resizable window with its renderer.
class Window {
public:
    /// Unless a size is given, the window has the screen's proportions and fits the desktop.
    /// Throws FatalError if there is no display.
    Window(const std::string& title, Size screen, std::optional<Size> size);

    SDL_Renderer* renderer() const { return renderer_.get(); }

    /// In the units of mouse events, which on a dense display are not pixels.
    Size size() const;

private:
    Shutdown<SDL_Quit> shutdown_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace platform::sdl
