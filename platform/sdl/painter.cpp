/*
 * Draws frames with an SDL renderer while repainting as little as it can. A screen layer is first
 * drawn onto a canvas texture, where only the regions that differ from its last contents are
 * redrawn if they are few; the canvas is then copied to the window at the layer's opacity. The
 * overlay goes straight to the window. Pictures and captions become textures that are held in two
 * caches. Each paint starts by fixing the game area, whose size and scale the later steps rely on,
 * and ends with the upkeep of the caches.
 */
#include "platform/sdl/painter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/damage.hpp"
#include "platform/fatal_error.hpp"
#include "platform/sdl/color.hpp"

namespace platform::sdl {
namespace {

constexpr SDL_Color margin{26, 26, 26, SDL_ALPHA_OPAQUE};

// With more changes than this, such as in a scroll, one pass over everything is cheaper.
constexpr std::size_t most_regions = 12;

// In frames drawn. A picture that comes and goes in play is worth keeping for a while; a text that
// has changed seldom comes back.
constexpr int picture_patience = 300;
constexpr int caption_patience = 30;

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

/// Whole pixels keep edges sharp. The size is rounded apart from the place, so that a moving
/// object does not wobble.
SDL_Rect to_pixels(const Rect& area) {
    // A width of 10.4 becomes 10 wherever the object is. With its centre at 50.3 the left edge is
    // 45.3, so 45; at 50.6 it is 46, and the width is still 10.
    const int width = whole(area.size.width);
    const int height = whole(area.size.height);
    return {whole(area.centre.x - width / 2.0), whole(area.centre.y - height / 2.0), width, height};
}

Size output_size(SDL_Renderer* renderer) {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Texture checked(SDL_Texture* texture) {
    if (texture == nullptr) {
        throw FatalError(std::string("cannot make a texture (") + SDL_GetError() +
                         "); try a smaller window");
    }
    return Texture(texture);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const DisplayConfig& config, std::filesystem::path assets)
    : renderer_(renderer),
      config_(config),
      viewport_(config.size, config.size),
      picture_files_(std::move(assets), config.variants),
      pictures_(picture_patience),
      captions_(caption_patience) {}

void Painter::paint(const Frame& frame) {
    confine_to_game_area();
    // In a fade either layer may be translucent, so the plain background goes beneath them. The
    // old screen is copied to the window before the same canvas is redrawn for the new one.
    if (frame.screen.opacity < 1) {
        paint_look(frame.background, whole_output(), 1);
        paint_as_one_picture(frame.leaving, frame.background);
    }
    paint_as_one_picture(frame.screen, frame.background);
    paint_items(frame.overlay.items, to_pixels(whole_output()));
    free_unused_sprites(frame);
}

/// Paints the margin. After this, pixels count from the area's corner and end at its edges.
void Painter::confine_to_game_area() {
    const Size window = output_size(renderer_);
    const Rect area = game_area(config_, window);
    if (area.size != window) {
        SDL_SetRenderDrawColor(renderer_, margin.r, margin.g, margin.b, margin.a);
        SDL_RenderClear(renderer_);
    }
    const SDL_Rect pixels = to_pixels(area);
    SDL_RenderSetViewport(renderer_, &pixels);
    output_ = area.size;
    viewport_ = Viewport(config_.size, output_);
}

void Painter::free_unused_sprites(const Frame& frame) {
    // A picture on the screen is in use even if none of it was repainted.
    for (const DrawItem& item : frame.screen.items) {
        if (const auto* picture = std::get_if<const Picture*>(&item.look)) {
            // Only the request matters here. The size is the one that painting uses, so it leads
            // to the same cache entry.
            sprite_of(*picture, viewport_.to_window(item.area).size);
        }
    }
    const bool fading = frame.screen.opacity < 1;
    // True only in the first frame after a fade, when the flag goes from true to false.
    if (std::exchange(was_fading_, fading) && !fading) {
        pictures_.drop_idle();  // They belonged to the screen that was left.
    }
    pictures_.end_frame();
    captions_.end_frame();
}

void Painter::paint_as_one_picture(const Layer& layer, const Color& background) {
    // A layer at 0 is skipped, which also spares the canvas: during Effect::fade one of the two
    // layers is at 0 at every moment, so the canvas need not be redrawn for both in turn.
    if (layer.opacity > 0) {
        update_canvas(layer.items, background);
        paint_sprite(canvas_, whole_output(), layer.opacity);
    }
}

void Painter::update_canvas(const std::vector<DrawItem>& items, const Color& background) {
    if (canvas_.size != output_) {
        canvas_ = {
            checked(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      whole(output_.width), whole(output_.height))),
            output_, true};
        // An empty background equals no colour, so the whole of the new canvas is repainted.
        canvas_background_.reset();
    }
    SDL_SetRenderTarget(renderer_, canvas_.texture.get());
    for (const SDL_Rect& region : regions_to_repaint(items, background)) {
        const SDL_Color bytes = to_sdl(background);
        // Replaces the old pixels instead of mixing with them, and leaves the canvas opaque
        // whatever the background's alpha.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer_, &region);
        paint_items(items, region);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    // The next comparison starts from what the canvas now holds, whichever layer that was.
    canvas_items_ = items;
    canvas_background_ = background;
}

std::vector<SDL_Rect> Painter::regions_to_repaint(const std::vector<DrawItem>& items,
                                                  const Color& background) {
    const auto changed = changed_items(canvas_items_, items);
    if (canvas_background_ != background || !changed || changed->size() > most_regions) {
        return {to_pixels(whole_output())};
    }
    std::vector<SDL_Rect> regions;
    for (const DrawItem& item : *changed) {
        SDL_Rect region = pixels_of(item);
        // The old and the new place of a moving object mostly overlap.
        std::erase_if(regions, [&region](const SDL_Rect& other) {
            // At scale 1, an object 20 wide that moves from centre 100 to 105 gives the spans 89
            // to 111 and 94 to 116, joined into 89 to 116. `region` grows during the pass, so it
            // may still overlap one that was kept; that costs only time, as each region is redrawn
            // from the background up.
            const bool overlaps = SDL_HasIntersection(&region, &other) == SDL_TRUE;
            if (overlaps) {
                const SDL_Rect own = region;
                SDL_UnionRect(&own, &other, &region);
            }
            return overlaps;
        });
        // One badly clipped picture is enough to repaint everything, since then no picture is cut
        // at a region's edge.
        if (std::ranges::any_of(items,
                                [&](const auto& each) { return clips_badly(each, region); })) {
            return {to_pixels(whole_output())};
        }
        regions.push_back(region);
    }
    return regions;
}

/// SDL's own software renderer shifts a scaled picture a little when it clips it.
bool Painter::clips_badly(const DrawItem& item, const SDL_Rect& region) {
    SDL_RendererInfo renderer{};
    SDL_GetRendererInfo(renderer_, &renderer);
    const auto* const picture = std::get_if<const Picture*>(&item.look);
    if ((renderer.flags & SDL_RENDERER_SOFTWARE) == 0 || picture == nullptr) {
        return false;
    }
    const Rect area = viewport_.to_window(item.area);
    const SDL_Rect pixels = to_pixels(area);
    return SDL_HasIntersection(&pixels, &region) == SDL_TRUE &&
           sprite_of(*picture, area.size).size != area.size;
}

/// The pixels that an item can reach, with one to spare for rounding.
SDL_Rect Painter::pixels_of(const DrawItem& item) {
    Rect area = viewport_.to_window(item.area);
    if (const auto* caption = std::get_if<Caption>(&item.look)) {
        // A caption is drawn at the size of its text, which may exceed the item's area.
        area.size = sprite_of(*caption).size;
    }
    return to_pixels({area.centre, {area.size.width + 2, area.size.height + 2}});
}

void Painter::paint_items(const std::vector<DrawItem>& items, const SDL_Rect& region) {
    for (const DrawItem& item : items) {
        const SDL_Rect own_clip = item.clip ? to_pixels(viewport_.to_window(*item.clip)) : region;
        const SDL_Rect pixels = pixels_of(item);
        SDL_Rect clip{};
        // Drawing must stay within the region even if the item's own clip is larger, or
        // translucent pixels outside it would be blended a second time.
        if (SDL_IntersectRect(&own_clip, &region, &clip) == SDL_FALSE ||
            SDL_HasIntersection(&pixels, &clip) == SDL_FALSE) {
            continue;
        }
        SDL_RenderSetClipRect(renderer_, &clip);
        std::visit(
            [&](const auto& look) { paint_look(look, viewport_.to_window(item.area), item.alpha); },
            item.look);
    }
    // Otherwise the last item's clip would also cut the fill of the next region.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::paint_look(const Picture* picture, const Rect& area, double alpha) {
    paint_sprite(sprite_of(picture, area.size), area, alpha);
}

void Painter::paint_look(const Caption& caption, const Rect& area, double alpha) {
    const Sprite& sprite = sprite_of(caption);
    if (sprite.texture) {
        paint_sprite(sprite, {area.centre, sprite.size}, alpha);
    }
}

void Painter::paint_look(Color color, const Rect& area, double alpha) {
    // `color` is a copy, so the item keeps its own alpha. A colour of alpha 0.5 drawn at 0.5 gives
    // 0.25, or 64 of 255.
    color.alpha *= alpha;
    const SDL_Color bytes = to_sdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, bytes.r, bytes.g, bytes.b, bytes.a);
    // Each edge is rounded on its own, so that a growing line keeps its fixed end still.
    const SDL_Rect pixels{whole(area.left()), whole(area.top()),
                          whole(area.right()) - whole(area.left()),
                          whole(area.bottom()) - whole(area.top())};
    if (SDL_RectEmpty(&pixels) == SDL_FALSE) {
        SDL_RenderFillRect(renderer_, &pixels);
    }
}

void Painter::paint_sprite(const Sprite& sprite, const Rect& area, double alpha) {
    // Without a graphics card, blended and filtered pixels are what a frame costs.
    const SDL_Rect pixels = to_pixels(area);
    const bool blended = !sprite.opaque || alpha < 1;
    const bool scaled = pixels.w != sprite.size.width || pixels.h != sprite.size.height;
    SDL_Texture* texture = sprite.texture.get();
    SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, scaled ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // The texture keeps its alpha from the last drawing, so it is set anew even for 1.
    SDL_SetTextureAlphaMod(texture, to_byte(alpha));
    SDL_RenderCopy(renderer_, texture, nullptr, &pixels);
}

const Sprite& Painter::sprite_of(const Picture* picture, Size drawn_size) {
    // A picture 100 wide that is drawn 200 wide asks for the scale for 2. The chosen scale is part
    // of the cache key, so a resized window can bring in another variant beside the old one.
    const int scale = picture_files_.scale_for(drawn_size.width / picture->size.width);
    return pictures_.get({picture, scale}, [&] {
        const Pixels pixels = picture_files_.load(*picture, scale);
        return make_sprite(pixels.surface.get(), pixels.opaque);
    });
}

const Sprite& Painter::sprite_of(const Caption& caption) {
    return captions_.get({caption, viewport_.scale()}, [&] {
        const Surface surface = fonts_.render(caption, viewport_.scale());
        // An empty sprite is cached as well, so that a caption with nothing to see is not rendered
        // at each request; paint_look skips it.
        return surface ? make_sprite(surface.get(), false) : Sprite{};
    });
}

Sprite Painter::make_sprite(SDL_Surface* surface, bool opaque) const {
    return {checked(SDL_CreateTextureFromSurface(renderer_, surface)),
            {static_cast<double>(surface->w), static_cast<double>(surface->h)},
            opaque};
}

}  // namespace platform::sdl
