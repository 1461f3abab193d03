#pragma once

#include <filesystem>
#include <span>

#include "platform/display_config.hpp"
#include "platform/pictures.hpp"
#include "platform/sdl/owned.hpp"

namespace platform::sdl {

/// A decoded picture, in the format ARGB8888.
struct Pixels {
    Surface surface;
    bool opaque = false;
};

/// Decodes the pictures of the assets, at the resolution that they are drawn in.
class PictureFiles {
public:
    PictureFiles(std::filesystem::path assets, std::span<const PictureVariant> variants)
        : assets_(std::move(assets)), variants_(variants) {}

    /// The smallest scale of a variant that is at least `pixels_per_unit`, or else the largest.
    int scale_for(double pixels_per_unit) const;

    /// Decodes the largest variant that the picture has up to this scale. Throws FatalError if the
    /// file is damaged.
    Pixels load(const Picture& picture, int scale) const;

private:
    std::filesystem::path path_of(const Picture& picture, int scale) const;

    std::filesystem::path assets_;
    std::span<const PictureVariant> variants_;
};

}  // namespace platform::sdl
