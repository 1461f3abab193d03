#include "platform/sdl/picture_files.hpp"

#include <SDL_image.h>

#include <algorithm>

#include "platform/sdl/standard_error.hpp"

namespace platform::sdl {
namespace {

constexpr Uint32 alpha_bits = 0xFF000000;

Uint32& pixel_at(const SDL_Surface& surface, int x, int y) {
    return static_cast<Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

/// The most opaque of a pixel and its eight neighbours. Alpha is the top byte, so it decides.
Uint32 most_opaque_around(const SDL_Surface& surface, int x, int y) {
    Uint32 best = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, surface.h - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, surface.w - 1); ++column) {
            best = std::max(best, pixel_at(surface, column, row));
        }
    }
    return best;
}

/// Scaling mixes in the colour of transparent pixels, usually black, which would leave a dark
/// fringe. This gives them the colour of the edge beside them. Returns whether there were any
/// pixels that are not opaque.
bool bleed_edges(const SDL_Surface& surface) {
    bool translucent = false;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            Uint32& pixel = pixel_at(surface, x, y);
            translucent = translucent || (pixel & alpha_bits) != alpha_bits;
            if ((pixel & alpha_bits) == 0) {
                pixel = most_opaque_around(surface, x, y) & ~alpha_bits;
            }
        }
    }
    return translucent;
}

Surface decode(const std::filesystem::path& path) {
    const MutedStandardError muted;
    const Surface decoded(IMG_Load(path.c_str()));
    Surface converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                              : nullptr);
    if (!converted) {
        throw bad_picture(path, SDL_GetError());
    }
    return converted;
}

}  // namespace

int PictureFiles::scale_for(double pixels_per_unit) const {
    constexpr double rounding_error = 1e-6;
    int scale = 1;
    for (const PictureVariant& variant : variants_) {
        if (scale + rounding_error < pixels_per_unit) {
            scale = variant.scale;
        }
    }
    return scale;
}

Pixels PictureFiles::load(const Picture& picture, int scale) const {
    Surface surface = decode(path_of(picture, scale));
    const bool translucent = bleed_edges(*surface);
    return {std::move(surface), !translucent};
}

std::filesystem::path PictureFiles::path_of(const Picture& picture, int scale) const {
    const std::filesystem::path plain = assets_ / picture.file;
    std::filesystem::path best = plain;
    for (const PictureVariant& variant : variants_) {
        std::filesystem::path path = plain.parent_path() / plain.stem();
        path += variant.suffix;
        path += plain.extension();
        std::error_code ignored;
        if (variant.scale <= scale && std::filesystem::exists(path, ignored)) {
            best = path;
        }
    }
    return best;
}

}  // namespace platform::sdl
