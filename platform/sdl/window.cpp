/*
 * Starts SDL's video, creates a hidden window and then its renderer, and shows the window once
 * both exist. A failure at any of these steps becomes a FatalError that tells the player how to
 * get a display. Without a requested size, the window is scaled from the screen's size to suit the
 * first display.
 */
#include "platform/sdl/window.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

#include "platform/fatal_error.hpp"
#include "platform/sdl/standard_error.hpp"

namespace platform::sdl {
namespace {

constexpr double share_of_desktop = 0.9;  // Leaves room for the title bar.

FatalError no_window(std::string_view cause) {
    return FatalError{"cannot open a window (" + std::string(cause) +
                      "); start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY"};
}

/// With no display SDL falls back to a driver that shows nothing, and reports success.
bool fell_back_to_unseen_driver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // An unseen driver is accepted if the user named one in this variable.
    const char* const asked_for = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") &&
           (asked_for == nullptr || *asked_for == '\0');
}

void start_video() {
    // This has to precede SDL_Init, which is when SDL would install its own handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw no_window(SDL_GetError());
    }
    if (fell_back_to_unseen_driver()) {
        throw no_window("no display found");
    }
}

Size fit_to_desktop(Size screen) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return screen;
    }
    const double scale =
        share_of_desktop * std::min(desktop.w / screen.width, desktop.h / screen.height);
    // Only at these steps of the scale are both sides whole numbers of pixels.
    const double steps = std::gcd(static_cast<int>(screen.width), static_cast<int>(screen.height));
    // For a 1600x900 screen on a 1920x1065 desktop, scale is 1.065 and steps is 100, so step is
    // 106 and the window 1696x954. The minimum of 1 keeps a tiny desktop from giving an empty
    // window.
    const double step = std::max(1.0, std::floor(scale * steps));
    return {screen.width * step / steps, screen.height * step / steps};
}

}  // namespace

Window::Window(const std::string& title, Size screen, std::optional<Size> size) {
    // Ends with the constructor, even by a throw, so standard error works again when the exception
    // is caught.
    const MutedStandardError muted;
    start_video();

    // The argument is evaluated even if a size is given, and needs the video started.
    const auto [width, height] = size.value_or(fit_to_desktop(screen));
    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(width), static_cast<int>(height),
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        throw no_window(SDL_GetError());
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) {
        throw no_window(SDL_GetError());
    }
    // Only now, since making the renderer may replace the window, which would flicker.
    SDL_ShowWindow(window_.get());
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace platform::sdl
