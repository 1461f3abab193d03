/*
 * Paints frames into memory with SDL's software renderer and inspects the pixels: scale and
 * picture variant, margins, edges, fading, clipping, partial repainting and text. The fixture
 * writes its own pictures to a temporary directory and makes a new painter for each `paint`, so
 * nothing is remembered between calls. The repainting test does the opposite and keeps one painter
 * alive, because what it carries from frame to frame is the subject there. Expected sizes assume a
 * design of 360 by 620 units.
 */
#include "platform/sdl/painter.hpp"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "tests/support/driver.hpp"
#include "tests/support/player.hpp"

namespace testing_support {
namespace {

using platform::Color;
using platform::Frame;
using platform::Rect;
using platform::sdl::Surface;

constexpr Uint32 red = 0xFFFF0000;
constexpr Uint32 green = 0xFF00FF00;
constexpr Uint32 blue = 0xFF0000FF;
constexpr Uint32 white = 0xFFFFFFFF;
constexpr Uint32 margin = 0xFF1A1A1A;
// Given by centre and size, so it spans x 130 to 230 and y 260 to 360.
constexpr Rect middle{{180, 310}, {100, 100}};

Surface blank(int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

struct Painting : testing::Test {
    TemporaryDirectory assets;
    platform::Picture square{"square.png", {100, 100}};
    Surface window;

    /// Saves a square picture, of which only `painted` is not transparent.
    void save(const std::string& file, int side, Uint32 color,
              const SDL_Rect* painted = nullptr) const {
        const Surface picture = blank(side, side);
        SDL_FillRect(picture.get(), painted, color);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(IMG_SavePNG(picture.get(), (assets.path() / file).c_str()), 0);
    }

    void paint(const platform::Layer& screen, int width = 360, int height = 620,
               const platform::Layer& overlay = {}) {
        window = blank(width, height);
        // The renderer draws into `window`, so it must be gone before the next call replaces that
        // surface. As locals, the painter goes first and the renderer second.
        const platform::sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
            SDL_CreateSoftwareRenderer(window.get()));
        platform::sdl::Painter painter(renderer.get(), shell::config, assets.path());
        painter.paint(
            Frame{.background = {1, 1, 1}, .leaving = {}, .screen = screen, .overlay = overlay});
        // SDL collects drawing commands, so without the flush the pixels could still be missing
        // when the renderer is destroyed.
        SDL_RenderFlush(renderer.get());
    }

    Uint32 pixel(int x, int y) const {
        // Rows of a 32-bit surface carry no padding, so the width serves as the row length in
        // pixels.
        return static_cast<Uint32*>(window->pixels)[y * window->w + x];
    }

    /// The width of all that is neither white nor the margin.
    int ink_width() const {
        int left = window->w;
        int right = -1;
        for (int i = 0; i < window->w * window->h; ++i) {
            const Uint32 color = pixel(i % window->w, i / window->w);
            if (color != white && color != margin) {
                left = std::min(left, i % window->w);
                right = std::max(right, i % window->w);
            }
        }
        // With no ink at all this is minus the window's width, for instance -360, which no
        // expected width can match.
        return right - left + 1;
    }
};

TEST_F(Painting, FillsTheWindowByOneFactorWithTheVariantForThatScale) {
    save("square.png", 100, red);
    save("square@2x.png", 200, green);
    save("square@4x.png", 400, blue);
    // The painted area keeps a width of 0.45 to 0.6 times its height, and the scale is the larger
    // of its width over 360 and its height over 620. A window of 1080x2340 gives the larger of 3
    // and 3.77, so 100 units become 377 pixels; 1920x1080 is narrowed to 648x1080, so the scale is
    // 1.8 and the side 180.
    const struct {
        int width;
        int height;
        Uint32 variant;
        int side;
    } cases[] = {{180, 310, red, 50},     {360, 620, red, 100},    {540, 900, green, 150},
                 {720, 1240, green, 200}, {1080, 2340, blue, 377}, {1920, 1080, green, 180},
                 {20000, 300, red, 50},   {279, 3000, red, 100}};
    for (const auto& each : cases) {
        paint({{{&square, middle}}}, each.width, each.height);
        EXPECT_EQ(pixel(each.width / 2, each.height / 2), each.variant) << each.width;
        EXPECT_EQ(ink_width(), each.side);
    }

    // Without the largest variant, the next smaller one has to be enlarged instead.
    std::filesystem::remove(assets.path() / "square@4x.png");
    paint({{{&square, middle}}}, 1080, 2340);
    EXPECT_EQ(pixel(540, 1170), green);
}

TEST_F(Painting, LeavesAPlainMarginAroundAShapeThatIsTooWideOrTooTall) {
    // At 801x401 the area may be 0.6 times 401 wide, 240.6 rounded to 241, and starts at (801 -
    // 241) / 2 = 280. At 180x900 it may be 180 / 0.45 = 400 high, which leaves 250 above. Even 9x1
    // keeps one pixel.
    const struct {
        int width;
        int height;
        SDL_Rect area;
    } cases[] = {{180, 400, {0, 0, 180, 400}},   {240, 400, {0, 0, 240, 400}},
                 {241, 400, {0, 0, 240, 400}},   {801, 401, {280, 0, 241, 401}},
                 {180, 900, {0, 250, 180, 400}}, {9, 1, {4, 0, 1, 1}}};
    const platform::Layer all_over{{{Color{1, 0, 0}, {middle.centre, {9000, 9000}}}}};
    for (const auto& [width, height, area] : cases) {
        for (const double opacity : {1.0, 0.5}) {
            // The overlay is opaque and covers the same ground, so red is expected even when the
            // screen below is half faded, and neither layer may spill into the margin.
            paint({all_over.items, opacity}, width, height, all_over);
            for (int i = 0; i < width * height; ++i) {
                const SDL_Point at{i % width, i / width};
                ASSERT_EQ(pixel(at.x, at.y), SDL_PointInRect(&at, &area) ? red : margin)
                    << at.x << ", " << at.y << " of " << width << "x" << height;
            }
        }
    }
}

TEST_F(Painting, LeavesNoDarkFringeOnAScaledPicture) {
    // The transparent rim around the white square is black underneath. Scaling blends neighbouring
    // pixels, and if that black were mixed in, the lowest byte, blue, would drop below 250 on the
    // white background.
    const SDL_Rect inner{25, 25, 50, 50};
    save("square.png", 100, white, &inner);
    paint({{{&square, {middle.centre, {333, 333}}}}});
    for (int x = 0; x < 360; ++x) {
        ASSERT_GE(pixel(x, 310) & 0xFFU, 250) << "at x " << x;
    }
}

TEST_F(Painting, FadesALayerAsOnePictureAndClips) {
    // The clip ends at x 180, so pixel 179 shows the red on top of the black and pixel 180 only
    // the black.
    const Rect left_half{{90, 310}, {180, 620}};
    paint({{{Color{0, 0, 0}, middle}, {Color{1, 0, 0}, middle, 1, left_half}}, 0.5});
    // Had each been faded on its own, the black would show through the red.
    EXPECT_NEAR((pixel(179, 310) >> 16U) & 0xFFU, 255, 2);
    // Red at half opacity over white keeps its red at 255 and halves blue to 127. Fading both
    // shapes singly would give a red of about 191.
    EXPECT_NEAR(pixel(179, 310) & 0xFFU, 127, 2);
    EXPECT_NEAR((pixel(180, 310) >> 16U) & 0xFFU, 127, 2);
}

TEST(Repainting, WhatChangedGivesTheSamePixelsAsPaintingEverything) {
    struct Canvas {
        // The members are built in this order and destroyed in reverse, as the renderer needs the
        // surface and the painter needs the renderer.
        Surface pixels = blank(360, 620);
        platform::sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{
            SDL_CreateSoftwareRenderer(pixels.get())};
        platform::sdl::Painter painter{renderer.get(), shell::config, HENHOUSE_ASSETS};

        std::string_view paint(const Frame& frame) {
            painter.paint(frame);
            SDL_RenderFlush(renderer.get());
            // A view of the live surface, not a copy, so the next `paint` on the same canvas
            // changes what it shows.
            return {static_cast<const char*>(pixels->pixels), 360UL * 620 * 4};
        }
    };
    Canvas running;
    Canvas fresh;
    GameRig game("1\n1\n6");
    Player player;
    for (int frame = 0; frame < 600; ++frame) {
        player.act(game.runtime());
        game.run(one_frame);
        // This canvas paints every frame, so an area it once failed to refresh stays wrong until a
        // comparison finds it.
        const std::string_view pixels = running.paint(game.runtime().draw());
        if (frame % 10 == 0) {
            // The empty magenta frame differs from the game's picture, which makes the following
            // call paint from scratch.
            fresh.paint({.background = {1, 0, 1}, .leaving = {}, .screen = {}, .overlay = {}});
            // Comparing inside ASSERT_TRUE keeps a failure from printing two buffers of 892,800
            // bytes.
            ASSERT_TRUE(pixels == fresh.paint(game.runtime().draw())) << "in frame " << frame;
        }
    }
}

TEST_F(Painting, SetsTextAtTheWindowsScaleAsUtf8) {
    const auto width_of = [&](const std::string& text, int scale) {
        const platform::Caption caption{text, {platform::FontWeight::regular, 25, {}}};
        paint({{{caption, {middle.centre, {}}}}}, 360 * scale, 620 * scale);
        return ink_width();
    };
    EXPECT_NEAR(width_of("Egg Speed Decreased-->10", 3),
                3 * width_of("Egg Speed Decreased-->10", 1), 20);
    // The letter takes two bytes in UTF-8. Read one byte at a time it would give two glyphs and be
    // far too wide.
    EXPECT_LT(width_of("ı", 2), width_of("n", 2) / 2) << "a dotless i is one stroke";
}

}  // namespace
}  // namespace testing_support
