/*
 * Runs whole games through touch input, one frame at a time. The first test lets a player win its
 * way from level 1 round to level 1 again, with the leak check after each frame. The second steps
 * three games in turn, to show that the seed alone decides what happens and that they share no
 * state.
 */
#include "tests/app/leak_watch.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/player.hpp"

namespace testing_support {
namespace {

TEST(WholeGame, APlayerWinsAllThirtyLevelsByTouchAloneAndIsBackAtLevel1) {
    GameRig game;
    Player player;
    LeakWatch watch;
    std::string previous;
    int won = 0;
    while (won < 30) {
        ASSERT_LT(game.runtime().clock.now(), 12h) << "stuck at level " << won + 1;
        player.act(game.runtime());
        game.run(one_frame);
        if (!watch.check(game.runtime())) {
            continue;
        }
        // A step from level to level is a win; a lost level goes through another screen and is not
        // counted.
        if (previous.starts_with('L') && game.screen().starts_with('L')) {
            ++won;
            ASSERT_EQ(previous, "L" + std::to_string(won));
            // After level 1 the file must say 2; after level 30 the number stays at 30.
            ASSERT_EQ(game.settings(), "1\n1\n" + std::to_string(std::min(won + 1, 30)));
        }
        previous = game.screen();
    }
    EXPECT_EQ(game.screen(), "L1");
    EXPECT_TRUE(game.sees("'Gather 10 Eggs'"));
    EXPECT_EQ(game.audio.loaded.size(), 6);
}

TEST(WholeGame, TheSameSeedGivesTheSameGameEvenSideBySide) {
    struct Run {
        explicit Run(std::uint32_t seed) : game("1\n1\n25", seed) {}
        GameRig game;
        Player player;
    };
    Run first(7);
    Run twin(7);
    Run other(8);
    while (first.game.runtime().clock.now() < 3min) {
        for (Run* each : {&first, &twin, &other}) {
            each->player.act(each->game.runtime());
            each->game.run(one_frame);
        }
        ASSERT_EQ(first.game.seen(), twin.game.seen());
    }
    EXPECT_EQ(first.game.screen(), "L25");
    const Lines lines = first.game.console.take();
    EXPECT_EQ(lines, twin.game.console.take());
    EXPECT_NE(lines, other.game.console.take());
}

}  // namespace
}  // namespace testing_support
