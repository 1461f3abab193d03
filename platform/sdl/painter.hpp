#pragma once

#include <filesystem>
#include <utility>

#include "platform/display_config.hpp"
#include "platform/frame.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/owned.hpp"
#include "platform/sdl/picture_files.hpp"
#include "platform/sdl/sprite_cache.hpp"
#include "platform/viewport.hpp"

namespace platform::sdl {

/// Draws frames with an SDL renderer, which must outlive it.
class Painter {
public:
    Painter(SDL_Renderer* renderer, const DisplayConfig& config, std::filesystem::path assets);

    /// Fills the renderer's whole output, at whatever size it has now, but does not present it.
    /// Throws FatalError if a picture cannot be loaded.
    void paint(const Frame& frame);

private:
    void clear(const Color& color);
    bool hides_background(const Layer& layer);
    void paint_items(const Layer& layer);
    void paint_as_one_picture(const Layer& layer, const Color& background);

    void paint_look(const Picture* picture, const Rect& area, double alpha);
    void paint_look(const Caption& caption, const Rect& area, double alpha);
    void paint_look(Color color, const Rect& area, double alpha);
    void paint_sprite(const Sprite& sprite, const Rect& area, double alpha);

    const Sprite& sprite_of(const Picture* picture, Size drawn_size);
    Sprite make_sprite(SDL_Surface* surface, bool opaque) const;

    SDL_Renderer* renderer_;
    Size screen_;
    Size output_;
    Viewport viewport_;

    PictureFiles picture_files_;
    Fonts fonts_;
    SpriteCache<std::pair<const Picture*, int>> pictures_;
    SpriteCache<std::pair<Caption, double>> captions_;
    SpriteCache<std::pair<double, double>> canvases_;  ///< For fading layers, by output size.
};

}  // namespace platform::sdl
