/*
 * Sets up a window, a renderer and one texture, then hands `measure` a turn that does no more than
 * sleep, pump events, copy and present.
 */
#include "bench/bare_loop.hpp"

#include <SDL_image.h>

#include <stdexcept>
#include <thread>

#include "platform/sdl/owned.hpp"

namespace bench {

Usage bare_loop() {
    using platform::sdl::Owned;
    // Declared first so that it is destroyed last: SDL_Quit has to wait until the texture, the
    // renderer and the window are gone.
    const platform::sdl::Shutdown<SDL_Quit> shutdown;
    SDL_Init(SDL_INIT_VIDEO);
    const Owned<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow("Bare loop", 0, 0, static_cast<int>(window_size.width),
                         static_cast<int>(window_size.height), 0));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateRenderer(window.get(), -1, 0));
    const platform::sdl::Texture picture(
        IMG_LoadTexture(renderer.get(), HENHOUSE_ASSETS "/arka_plan3@2x.png"));
    if (!picture) {
        throw std::runtime_error(SDL_GetError());
    }
    // The picture is opaque, so copying it without blending looks the same and costs less.
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);

    auto next_frame = std::chrono::steady_clock::now();
    return measure([&] {
        // Each deadline is 33,333,333 ns after the last deadline, not after the current time, so
        // one late turn does not delay those that follow.
        next_frame += std::chrono::nanoseconds(std::chrono::seconds(1)) / 30;
        std::this_thread::sleep_until(next_frame);
        SDL_PumpEvents();
        SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    });
}

}  // namespace bench
