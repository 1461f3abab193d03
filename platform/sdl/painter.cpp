#include "platform/sdl/painter.hpp"

#include <cmath>

#include "platform/fatal_error.hpp"
#include "platform/sdl/color.hpp"

namespace platform::sdl {
namespace {

// In frames drawn. A picture that comes and goes in play is worth keeping for a while; a text that
// has changed seldom comes back.
constexpr int picture_patience = 300;
constexpr int caption_patience = 1;
constexpr int canvas_patience = 2;

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

/// Whole pixels keep edges sharp. The size is rounded apart from the place, so that a moving
/// object does not wobble.
SDL_Rect to_pixels(const Rect& area) {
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
      screen_(config.size),
      viewport_(screen_, screen_),
      picture_files_(std::move(assets), config.variants),
      pictures_(picture_patience),
      captions_(caption_patience),
      canvases_(canvas_patience) {}

void Painter::paint(const Frame& frame) {
    output_ = output_size(renderer_);
    viewport_ = Viewport(screen_, output_);

    if (!hides_background(frame.leaving) && !hides_background(frame.screen)) {
        clear(frame.background);
    }
    for (const Layer* layer : {&frame.leaving, &frame.screen, &frame.overlay}) {
        if (layer->opacity >= 1) {
            paint_items(*layer);
        } else if (layer->opacity > 0) {
            paint_as_one_picture(*layer, frame.background);
        }
    }

    pictures_.end_frame();
    captions_.end_frame();
    canvases_.end_frame();
}

void Painter::clear(const Color& color) {
    const SDL_Color bytes = to_sdl(color);
    SDL_SetRenderDrawColor(renderer_, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
}

bool Painter::hides_background(const Layer& layer) {
    if (layer.opacity < 1 || layer.items.empty()) {
        return false;
    }
    const DrawItem& first = layer.items.front();
    const auto* const picture = std::get_if<const Picture*>(&first.look);
    const Rect whole_screen{{screen_.width / 2, screen_.height / 2}, screen_};
    return picture != nullptr && first.area == whole_screen && first.alpha >= 1 && !first.clip &&
           sprite_of(*picture, viewport_.to_window(first.area).size).opaque;
}

void Painter::paint_items(const Layer& layer) {
    for (const DrawItem& item : layer.items) {
        const SDL_Rect clip = to_pixels(viewport_.to_window(item.clip.value_or(Rect{})));
        SDL_RenderSetClipRect(renderer_, item.clip ? &clip : nullptr);
        std::visit(
            [&](const auto& look) { paint_look(look, viewport_.to_window(item.area), item.alpha); },
            item.look);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::paint_as_one_picture(const Layer& layer, const Color& background) {
    const Rect whole_output{{output_.width / 2, output_.height / 2}, output_};
    const Sprite& canvas = canvases_.get({output_.width, output_.height}, [&] {
        const SDL_Rect pixels = to_pixels(whole_output);
        return Sprite{checked(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, pixels.w, pixels.h)),
                      output_};
    });
    SDL_SetRenderTarget(renderer_, canvas.texture.get());
    clear(background);
    paint_items(layer);
    SDL_SetRenderTarget(renderer_, nullptr);
    paint_sprite(canvas, whole_output, layer.opacity);
}

void Painter::paint_look(const Picture* picture, const Rect& area, double alpha) {
    paint_sprite(sprite_of(picture, area.size), area, alpha);
}

void Painter::paint_look(const Caption& caption, const Rect& area, double alpha) {
    const Sprite& sprite = captions_.get({caption, viewport_.scale()}, [&] {
        const Surface surface = fonts_.render(caption, viewport_.scale());
        return surface ? make_sprite(surface.get(), false) : Sprite{};
    });
    if (sprite.texture) {
        paint_sprite(sprite, {area.centre, sprite.size}, alpha);
    }
}

void Painter::paint_look(Color color, const Rect& area, double alpha) {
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
    SDL_SetTextureAlphaMod(texture, to_byte(alpha));
    SDL_RenderCopy(renderer_, texture, nullptr, &pixels);
}

const Sprite& Painter::sprite_of(const Picture* picture, Size drawn_size) {
    const int scale = picture_files_.scale_for(drawn_size.width / picture->size.width);
    return pictures_.get({picture, scale}, [&] {
        const Pixels pixels = picture_files_.load(*picture, scale);
        return make_sprite(pixels.surface.get(), pixels.opaque);
    });
}

Sprite Painter::make_sprite(SDL_Surface* surface, bool opaque) const {
    return {checked(SDL_CreateTextureFromSurface(renderer_, surface)),
            {static_cast<double>(surface->w), static_cast<double>(surface->h)},
            opaque};
}

}  // namespace platform::sdl
