/*
 * Plays an hour of game time with random input and checks that the game neither leaks, hangs on
 * one screen nor loses saved progress. Each turn of the loop lets the monkey act, runs and draws
 * one frame, then asks LeakWatch whether the screen changed. A change restarts the dead-end clock
 * and compares the saved level with the last known one.
 */
#include <set>

#include "tests/app/leak_watch.hpp"
#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

/// Taps, drags and turns the wheel at random, whatever the screen is doing.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    void act(Driver& game) {
        // With the finger up, 2 to 5 press. With it down, 2 jumps, 3 and 4 drag a little, and 5 to
        // 9 lift. Testing down_ keeps presses and lifts in pairs.
        const int whim = random_.roll(12);
        if (whim == 1) {
            game.runtime().post(platform::WheelInput{anywhere(), random_.roll(9) - 5.0});
        } else if (!down_ && whim <= 5) {
            finger_ = anywhere();
            game.press(finger_);
            down_ = true;
        } else if (down_ && whim <= 4) {
            finger_ = whim == 2 ? anywhere() : finger_ + platform::Point{3, -8};
            game.move(finger_);
        } else if (down_ && whim <= 9) {
            game.lift(finger_);
            down_ = false;
        }
    }

private:
    platform::Point anywhere() { return {random_.roll(361) - 1.0, random_.roll(621) - 1.0}; }

    platform::SeededRandom random_;
    platform::Point finger_;
    bool down_ = false;
};

int saved_level(const GameRig& game) {
    const std::string settings = game.settings();
    // The cut starts at the last newline, which stoi skips as white space: "1\n1\n12" gives 12.
    return std::stoi(settings.substr(settings.rfind('\n')));
}

class MonkeyPlay : public testing::TestWithParam<int> {};

TEST_P(MonkeyPlay, AnHourBringsNoCrashNoDeadEndAndNoLostProgress) {
    int unlocked = GetParam();
    const auto seed = static_cast<std::uint32_t>(unlocked);
    GameRig game("1\n1\n" + std::to_string(unlocked), seed);
    Monkey monkey(seed);
    LeakWatch watch;
    std::set<std::string> visited;
    platform::Duration entered{};

    for (platform::Duration now{}; now < 1h; now += one_frame) {
        monkey.act(game);
        if (now % 7s == 0s) {  // Now and then, a burst within one frame.
            for (int i = 0; i < 50; ++i) {
                monkey.act(game);
            }
        }
        game.run(one_frame);
        game.runtime().draw();
        if (watch.check(game.runtime())) {
            entered = now;
            // Levels are named with a capital L, so "levelselect" keeps its own entry.
            visited.emplace(game.screen().starts_with('L') ? "a level" : game.screen());
            ASSERT_GE(saved_level(game), unlocked);
            // The new value becomes the floor for the next check, so progress may grow but not
            // shrink.
            unlocked = saved_level(game);
        }
        ASSERT_LT(now - entered, 5min) << "a dead end on " << game.screen();
    }
    EXPECT_THAT(visited,
                testing::UnorderedElementsAre("giris", "menu", "yardim", "levelselect", "a level"));
}

INSTANTIATE_TEST_SUITE_P(WithLevelsUnlocked, MonkeyPlay, testing::Values(1, 12, 30));

}  // namespace
}  // namespace testing_support
