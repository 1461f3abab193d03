/*
 * Tests the mixer, the search for the documents directory and the window loop against the real
 * SDL, with dummy drivers so that neither a screen nor a sound card is needed. The drivers are
 * chosen through environment variables, which have to be set before the object that opens the
 * device is built. Results are read from SDL itself: the number of playing channels, or a pixel of
 * the window.
 */
#include "platform/sdl/front_end.hpp"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/sdl/mixer.hpp"
#include "platform/sdl/system.hpp"
#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

TEST(Mixer, EffectsNeverTakeTheMusicsChannel) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Declared before the mixer and so destroyed after it: SDL must still be up while the mixer
    // closes.
    const platform::sdl::Shutdown<SDL_Quit> shutdown;
    platform::sdl::Mixer mixer(HENHOUSE_ASSETS);
    const platform::SoundId long_sound = mixer.load("fon_muzigi.mp3");
    // The sound has to outlast the test, or channels would fall free and upset the counts. Twenty
    // plays claim all the channels that effects can get.
    for (int i = 0; i < 20; ++i) {
        mixer.play(long_sound);
    }
    const int effects = Mix_Playing(-1);
    EXPECT_GT(effects, 2);

    // One more playing channel proves that the effects had left this one free; had they taken it,
    // the music would have replaced an effect and the count would stay the same.
    const platform::Channel music = mixer.play(long_sound, {platform::Channel{1}, -1, 5000ms});
    EXPECT_EQ(Mix_Playing(-1), effects + 1);
    mixer.stop(music);
    // An empty channel and a file that cannot be loaded must both leave the playing effects as
    // they are.
    mixer.stop(platform::Channel{});
    mixer.play(mixer.load("no such file.wav"));
    EXPECT_EQ(Mix_Playing(-1), effects);
}

TEST(Documents, LieInTheDataHomeOrTheHomeOrElseTheAccountsHome) {
    const passwd* const account = ::getpwuid(::getuid());
    // The directory is copied into a path at once, because a later `getpwuid` call may overwrite
    // the record.
    const std::filesystem::path own_home = account != nullptr ? account->pw_dir : "/nonexistent";
    // An empty variable counts as an unset one, so the first two cases agree. XDG_DATA_HOME goes
    // before HOME and is used without ".local/share".
    const struct {
        const char* data_home;
        const char* home;
        std::filesystem::path documents;
    } cases[] = {{nullptr, nullptr, own_home / ".local/share/game"},
                 {"", "", own_home / ".local/share/game"},
                 {"", "/home/hen", "/home/hen/.local/share/game"},
                 {"/data", "/home/hen", "/data/game"}};
    const auto set = [](const char* variable, const char* value) {
        return value != nullptr ? ::setenv(variable, value, 1) : ::unsetenv(variable);
    };
    for (const auto& each : cases) {
        set("XDG_DATA_HOME", each.data_home);
        set("HOME", each.home);
        EXPECT_EQ(platform::sdl::find_documents("game"), each.documents);
    }
}

TEST(FrontEnd, DrawsAFrameAgainOnlyWhenItChangesOrTheWindowNeedsIt) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    platform::sdl::FrontEnd front_end(shell::config, {"Test", "test"});
    PlatformRig rig;
    SDL_Window* window = nullptr;
    // The front end does not hand out its window, so the test tries SDL's window ids upwards from
    // 1 until one exists.
    for (Uint32 id = 1; window == nullptr; ++id) {
        window = SDL_GetWindowFromID(id);
    }
    const auto draws = [&](const platform::Frame& frame) {
        front_end.poll(rig.runtime());
        Uint32& corner = *static_cast<Uint32*>(SDL_GetWindowSurface(window)->pixels);
        constexpr Uint32 scribble = 0x123456;
        // The mark survives unless `present` really paints, so an overwritten corner means that
        // the frame was drawn. This needs frames whose corner has another colour than the mark.
        corner = scribble;
        front_end.present(frame);
        return corner != scribble;
    };
    const auto send = [](SDL_Event event) { SDL_PushEvent(&event); };

    platform::Frame frame;
    EXPECT_TRUE(draws(frame));
    EXPECT_FALSE(draws(frame));
    frame.background = {1, 1, 1};
    EXPECT_TRUE(draws(frame));
    send({.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_EXPOSED, 0, 0, 0, 0, 0}});
    EXPECT_TRUE(draws(frame));

    EXPECT_FALSE(front_end.exit_requested());
    send({.quit = {SDL_QUIT, 0}});
    // The quit event waits in SDL's queue until `draws` polls, so the flag is still false above
    // and true below. Quitting alone is no reason to draw.
    EXPECT_FALSE(draws(frame));
    EXPECT_TRUE(front_end.exit_requested());
}

}  // namespace
}  // namespace testing_support
