#pragma once

#include <SDL.h>

#include <memory>

namespace platform::sdl {

template <auto Release>
struct Releaser {
    template <typename Resource>
    void operator()(Resource* resource) const {
        Release(resource);
    }
};

/// Owns a resource of a C library, given the function that frees it.
template <typename Resource, auto Release>
using Owned = std::unique_ptr<Resource, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Shuts a C library down when it goes out of scope, whether or not the library started.
template <auto Quit>
class Shutdown {
public:
    Shutdown() = default;
    Shutdown(const Shutdown&) = delete;
    Shutdown& operator=(const Shutdown&) = delete;
    ~Shutdown() { Quit(); }
};

}  // namespace platform::sdl
