/*
 * Checks how touches steer the basket and work the buttons at the side. Positions are read frame
 * by frame, so glide times are exact. The button tests compare three records of one tap: the
 * settings file, the console and the sound log. A tap on a button also steers the basket, and one
 * test relies on that.
 */
#include "tests/level/level_rig.hpp"

namespace testing_support {
namespace {

using testing::ElementsAre;

TEST(Basket, WaitsForAPressGlidesIn600AfterALiftAndIn300AfterAMove) {
    QuietLevel game(1);
    game.press({250, 20});
    game.run(1s);
    // A finger that is only held down does not move the basket, even after a second.
    EXPECT_EQ(game.basket_x(), 150);
    game.lift({250, 20});
    EXPECT_EQ(game.run_until([&] { return game.basket_x() == 250; }), 600ms);
    game.move({80, 600});
    EXPECT_EQ(game.run_until([&] { return game.basket_x() == 80; }), 300ms);
    EXPECT_EQ(game.state().sepet.position().y, 550);
}

TEST(Basket, RestsOutsideItsBandUntilTheNextTouch) {
    for (const auto& [outside, edge] : {std::pair(20.0, 60.0), std::pair(340.0, 300.0)}) {
        QuietLevel game(1);
        game.tap({outside, 480});
        game.run(2s);
        EXPECT_EQ(game.basket_x(), outside);
        game.press({180, 480});
        game.run(one_frame);
        // The next press, wherever it is, puts the basket on the edge of its band within one
        // frame.
        EXPECT_EQ(game.basket_x(), edge);
    }
}

TEST(Basket, DoesNotJitterWhenASlowDragLeavesTheBand) {
    QuietLevel game(1);
    game.press({100, 480});
    for (int frame = 0; frame < 90; ++frame) {
        if (frame % 2 == 0) {
            // The finger goes left by 2 every second frame, from 100 down to 12, and passes the
            // band's edge at 60 on the way. A pull back to the edge would break the steady
            // leftward motion asserted below.
            game.move({100.0 - frame, 480});
        }
        const double before = game.basket_x();
        game.run(one_frame);
        ASSERT_LT(game.basket_x(), before) << "in frame " << frame;
    }
}

TEST(SideButtons, SwitchesSaveStopAndStartTheMusicAndSteerTheBasketToo) {
    QuietLevel game(12, "1\n1\n15");
    const std::string saved = "kayıt edilen son level numarası15";
    game.tap(sound_button);
    game.tap(music_button);
    EXPECT_EQ(game.console.take(), (Lines{"ses kapalı", saved, "muzik kapalı", saved}));
    EXPECT_EQ(game.settings(), "2\n2\n15");
    EXPECT_TRUE(game.sees("ses_yok.png 335,310 50x50") && game.sees("muzik_yok.png 335,370 50x50"));

    game.tap(music_button);
    EXPECT_EQ(game.settings(), "2\n1\n15");
    EXPECT_THAT(game.audio.take(), ElementsAre("stop 1", music_starts));
    game.run(1s);
    // The buttons stand at x 335, so the basket has followed the taps there.
    EXPECT_EQ(game.basket_x(), 335);
}

TEST(SideButtons, MusicThatIsOffIsNeverTouchedAndMusicTurnedOnLateIsStopped) {
    LevelRig game(1, "2\n2");
    // The menu button is offered only when the title has faded, which takes three seconds.
    game.run(3s);
    game.tap(menu_button);
    game.run(3s);
    EXPECT_EQ(game.audio.take(), Lines{});
    game.tap(music_button);
    game.run_to("levelselect");
    // The music is turned on while the level is waiting to close, and leaving then stops it.
    EXPECT_THAT(game.audio.take(), ElementsAre(music_starts, "stop 1"));
}

}  // namespace
}  // namespace testing_support
