#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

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
    void confine_to_game_area();
    void paint_items(const std::vector<DrawItem>& items, const SDL_Rect& region);
    void paint_as_one_picture(const Layer& layer, const Color& background);
    void update_canvas(const std::vector<DrawItem>& items, const Color& background);
    std::vector<SDL_Rect> regions_to_repaint(const std::vector<DrawItem>& items,
                                             const Color& background);
    bool clips_badly(const DrawItem& item, const SDL_Rect& region);
    void free_unused_sprites(const Frame& frame);
    Rect whole_output() const { return {{output_.width / 2, output_.height / 2}, output_}; }
    SDL_Rect pixels_of(const DrawItem& item);

    void paint_look(const Picture* picture, const Rect& area, double alpha);
    void paint_look(const Caption& caption, const Rect& area, double alpha);
    void paint_look(Color color, const Rect& area, double alpha);
    void paint_sprite(const Sprite& sprite, const Rect& area, double alpha);

    const Sprite& sprite_of(const Picture* picture, Size drawn_size);
    const Sprite& sprite_of(const Caption& caption);
    Sprite make_sprite(SDL_Surface* surface, bool opaque) const;

    SDL_Renderer* renderer_;
    DisplayConfig config_;
    Size output_;  ///< Of the game's area, without the margin.
    Viewport viewport_;
    bool was_fading_ = false;

    PictureFiles picture_files_;
    Fonts fonts_;
    SpriteCache<std::pair<const Picture*, int>> pictures_;
    SpriteCache<std::pair<Caption, double>> captions_;

    /// A screen is put together here and kept, so that the next frame repaints only what moved.
    Sprite canvas_;
    std::vector<DrawItem> canvas_items_;
    std::optional<Color> canvas_background_;  ///< None while the canvas is blank.
};

}  // namespace platform::sdl
