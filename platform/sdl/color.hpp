#pragma once

#include <SDL.h>

#include <cmath>

#include "platform/frame.hpp"

namespace platform::sdl {

/// A colour component or an alpha, from 0 to 1, in eight bits.
inline Uint8 to_byte(double component) {
    return static_cast<Uint8>(std::lround(component * 255));
}

inline SDL_Color to_sdl(const Color& color) {
    return {to_byte(color.red), to_byte(color.green), to_byte(color.blue), to_byte(color.alpha)};
}

}  // namespace platform::sdl
