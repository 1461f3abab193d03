/*
 * Checks what a caught golden egg brings, for each side of a twelve-sided die. The tests go
 * through win(), which lays the egg, fixes the roll, waits for the catch and returns the bonus
 * line. The effects are then measured from outside: score, lives, glide time, fall time and the
 * reach of the basket.
 */
#include "tests/level/level_rig.hpp"

namespace testing_support {
namespace {

/// Catches a golden egg, which rolls this side of the die, and gives the bonus line.
std::string win(QuietLevel& game, int side) {
    const platform::Object egg = game.lay(golden, game.basket_x());
    // This must come after lay(), which loads the die for its own rolls.
    game.dice.load({side});
    game.wait_for(egg);
    // The bonus sound is due one frame after the catch, so earlier sounds are dropped first.
    game.audio.take();
    game.run(one_frame);
    EXPECT_EQ(game.audio.take(), Lines{"bonus.wav"});
    return game.state().altin_yazi.text();
}

TEST(Bonus, EverySideOfTheDie) {
    const std::string messages[] = {
        "  +2 Points",
        "  +2 Points",
        "Basket Upgraded",
        "Basket Downgraded",
        "Egg Speed Decreased-->5",
        "Egg Speed Decreased-->4",
        "Egg Speed Increased-->6",
        "Egg Speed Increased-->8",
        "Egg Speed Increased-->10",
        "Can Kazandın",
        "Basket Speed Decreased",
        "Basket Speed Increased",
    };
    QuietLevel game(16);
    int side = 0;
    for (const std::string& message : messages) {
        EXPECT_EQ(win(game, ++side), message);
        EXPECT_TRUE(game.sees("'" + message + "' 180,590 regular 25"));
    }
    EXPECT_EQ(game.dice.last_sides, 12);
    // Sides 1 and 2 give two points each, and side 10 adds one life to the five of level 16.
    EXPECT_EQ(game.score(), 4);
    EXPECT_EQ(game.lives(), 6);
}

TEST(Bonus, AtItsLimitAnOutcomeOnlySounds) {
    const struct {
        int side;
        int times;
        int lives;
        // A glide takes 600 ms at first. Four rolls of side 11 make it 1000 ms, and three of side
        // 12 make it 300 ms.
        std::chrono::milliseconds glide;
    } cases[] = {{10, 1, 5, 600ms}, {11, 4, 4, 1000ms}, {12, 3, 4, 300ms}};
    for (const auto& each : cases) {
        QuietLevel game(10);
        for (int i = 0; i < each.times; ++i) {
            win(game, each.side);
        }
        // This leaves a known line on the screen. The next roll is beyond the limit and must not
        // replace it.
        EXPECT_EQ(win(game, 5), "Egg Speed Decreased-->4");
        EXPECT_EQ(win(game, each.side), "Egg Speed Decreased-->4");
        EXPECT_EQ(game.lives(), each.lives);

        game.tap({250, 480});
        EXPECT_EQ(game.run_until([&] { return game.basket_x() == 250; }), each.glide - one_frame);
    }
}

TEST(Bonus, TheBigBasketStaysPutAndCatchesWhatTheSmallOneMisses) {
    QuietLevel game(6);
    const platform::Object egg = game.lay(golden, 150);
    game.dice.load({3});
    game.wait_for(egg);
    game.tap({300, 480});  // This glide ends with the old basket.
    game.run(1s);
    EXPECT_TRUE(game.sees("sepet3.png 150,550 116x44"));

    // At 150 the big basket reaches 150 + 58 = 208 and the small one 190, so an egg at 215 touches
    // only the big one.
    game.wait_for(game.lay(plain, 215));
    EXPECT_EQ(game.score(), 1);
    win(game, 4);
    game.wait_for(game.lay(plain, 215));
    EXPECT_EQ(game.score(), 1);
}

TEST(Bonus, GravityChangesTheFallButOnlyForThisVisit) {
    QuietLevel game(6);
    const auto fall_time = [&] {
        // A broken egg on the ground costs no life, so timing falls cannot end the level.
        const platform::Object egg = game.lay(broken, 300);
        return game.run_until([&] { return !egg.exists(); });
    };
    const platform::Duration usual = fall_time();
    win(game, 7);
    EXPECT_LT(fall_time(), usual);

    game.tap(menu_button);
    game.run_to("levelselect");
    game.tap({274, 310});
    game.run_to("L6");
    // The new visit has its own laying timer, which the rig's constructor did not cancel.
    game.runtime().timers.cancel(game.state().yumurta_dus);
    EXPECT_EQ(fall_time(), usual);
}

TEST(Bonus, TwoPointsMayOvershootTheTarget) {
    QuietLevel game(6);
    game.set_score(59);
    win(game, 1);
    EXPECT_EQ(game.score(), 61);
    // The line is 140 long for a full 60 points. At 61 it would be 142.3, but it stops at 140.
    EXPECT_TRUE(game.sees("line 100,20 140x8"));
    EXPECT_EQ(game.run_until([&] { return game.screen() == "L7"; }), 4s);
}

}  // namespace
}  // namespace testing_support
