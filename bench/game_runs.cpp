/*
 * Brings the game into the situations that the benchmark measures, by looping until a named screen
 * has been reached. The runs in a window construct OwnSettings before the Desktop, so that the
 * settings file and XDG_DATA_HOME are in place when the game starts and outlive it.
 */
#include "bench/game_runs.hpp"

#include <cstdlib>
#include <fstream>

#include "app/desktop.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/player.hpp"

namespace bench {
namespace {

using testing_support::Player;

// A fixed seed makes the game's random choices repeatable.
constexpr std::uint32_t seed = 1;
constexpr int frames_skipped_per_turn = 100;

/// Points the game at a settings file of its own, so that the user's is left alone.
class OwnSettings {
public:
    explicit OwnSettings(int unlocked_level) {
        std::filesystem::create_directory(home_.path() / "henhouse");
        // The temporary stream is closed, and so flushed, at the end of this statement, before the
        // game can open the file.
        std::ofstream(home_.path() / "henhouse/secenekler.txt") << "1\n1\n" << unlocked_level;
        ::setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
    }

private:
    testing_support::TemporaryDirectory home_;
};

// A change that is still under way does not count, even if the name already matches, so measuring
// cannot begin in the middle of it.
bool has_reached(const platform::Runtime& runtime, std::string_view screen) {
    return runtime.scenes.current_name() == screen && !runtime.scenes.changing();
}

}  // namespace

Usage idle_menu() {
    const OwnSettings settings(1);
    app::Desktop desktop(seed, window_size);
    while (!has_reached(desktop.runtime(), "menu")) {
        desktop.turn();
    }
    return measure([&] { desktop.turn(); });
}

Usage play() {
    const OwnSettings settings(30);
    app::Desktop desktop(seed, window_size);
    Player player;
    const auto turn = [&] {
        player.act(desktop.runtime());
        desktop.turn();
    };
    while (!has_reached(desktop.runtime(), "L30")) {
        turn();
    }
    // Processor use and turn rate cover level 30 only, but the peak memory also covers the way
    // there.
    return measure(turn);
}

Growth whole_game_in_a_window() {
    const OwnSettings settings(1);
    app::Desktop desktop(seed, window_size);
    platform::Runtime& runtime = desktop.runtime();
    Player player;
    const auto memory_on_reaching = [&](std::string_view screen) {
        for (int frame = 0; !has_reached(runtime, screen); ++frame) {
            player.act(runtime);
            // Frames 0, 100, 200 and so on take a full turn, which sleeps and draws; the others
            // only advance the game. Scene changes are run in full turns throughout.
            if (runtime.scenes.changing() || frame % frames_skipped_per_turn == 0) {
                desktop.turn();
            } else {
                runtime.advance();
            }
        }
        return resident_mib();
    };
    const double after_21 = memory_on_reaching("L22");
    // Has to follow the wait for L22: the game starts out below it, so only a later L1 means that
    // level 30 is over.
    return {after_21, memory_on_reaching("L1")};
}

double whole_game_without_a_window() {
    testing_support::GameRig game("", seed);
    platform::Runtime& runtime = game.runtime();
    Player player;
    const auto start = std::chrono::steady_clock::now();
    // Waiting for L1 alone would stop at the start of the game; after L30 it is the L1 that
    // follows the last level.
    for (const char* screen : {"L30", "L1"}) {
        while (!has_reached(runtime, screen)) {
            player.act(runtime);
            runtime.advance();
        }
    }
    return std::chrono::duration<double>(runtime.clock.now()) /
           (std::chrono::steady_clock::now() - start);
}

}  // namespace bench
