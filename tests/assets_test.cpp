/*
 * Loads the pictures and sounds of the asset folder through the real SDL loaders. Each picture is
 * decoded at scales 1, 2 and 4 and must measure its nominal size times the scale.
 */
#include <gmock/gmock.h>

#include "platform/sdl/mixer.hpp"
#include "platform/sdl/picture_files.hpp"
#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

TEST(Assets, AllDecodeAndTheThreeResolutionsAgree) {
    // Set before the mixer exists, so that the test needs no sound device.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Declared before the mixer and the picture files, so it is destroyed after them.
    const platform::sdl::Shutdown<SDL_Quit> shutdown;
    platform::sdl::Mixer mixer(HENHOUSE_ASSETS);
    platform::Pictures pictures(HENHOUSE_ASSETS);
    const platform::sdl::PictureFiles files(HENHOUSE_ASSETS, shell::config.variants);

    int picture_count = 0;
    int sound_count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(HENHOUSE_ASSETS)) {
        const std::string name = entry.path().lexically_relative(HENHOUSE_ASSETS);
        SCOPED_TRACE(name);
        // A name with @ matches neither branch and is not counted.
        if (name.ends_with(".png") && name.find('@') == std::string::npos) {
            ++picture_count;
            const platform::Picture& picture = pictures.get(name);
            for (const int scale : {1, 2, 4}) {
                const auto [surface, opaque] = files.load(picture, scale);
                EXPECT_EQ(surface->w, picture.size.width * scale);
                EXPECT_EQ(surface->h, picture.size.height * scale);
                EXPECT_TRUE(opaque || picture.size != shell::config.size) << "a background";
            }
        } else if (!name.ends_with(".png") && entry.is_regular_file()) {
            ++sound_count;
            EXPECT_NE(mixer.load(name), platform::SoundId{});
        }
    }
    // Fixed totals make a lost file, or an empty walk, fail the test.
    EXPECT_EQ(picture_count, 68);
    EXPECT_EQ(sound_count, 6);
}

}  // namespace
}  // namespace testing_support
