/*
 * Checks the rules for eggs that land: what each kind does to score, lives, console and sound, in
 * the basket and on the ground. Each test takes a quiet level, so the only eggs in play are those
 * it lays itself. Where eggs fall is chosen by x alone: the basket rests at 150, and 300 is clear
 * of it.
 */
#include "tests/level/level_rig.hpp"

namespace testing_support {
namespace {

using testing::ElementsAre;

TEST(Rules, EachKindOfEggInTheBasketAndOnTheGround) {
    const struct {
        int egg;
        bool caught;
        int score;
        int lives;
        Lines lines;
        Lines sounds;
    } cases[] = {
        {plain, true, 1, 4, {"0", "çizgi boyu..32.333333333333"}, {}},
        {golden, true, 0, 4, {"altın yumurta"}, {}},
        {broken, true, 0, 3, {"kırık yumurta", "can düştü"}, {"kirik_yumurta.wav"}},
        {plain, false, 0, 3, {"diğer yumurta geldi", "can düştü"}, {"kirildi.wav"}},
        {golden, false, 0, 3, {"diğer yumurta geldi", "can düştü"}, {"kirildi.wav"}},
        {broken, false, 0, 4, {"kırık yumurta geldi"}, {"kirildi.wav"}},
    };
    for (const auto& each : cases) {
        // The first expected line differs from case to case, except between the two missed eggs,
        // and so tells which case failed.
        SCOPED_TRACE(each.lines.front());
        QuietLevel game(6);
        game.wait_for(game.lay(each.egg, each.caught ? 150 : 300));

        Lines lines = {each.caught ? "1 nesne..sepet" : "1 nesne..zemin",
                       "2 nesne..yumurta" + std::to_string(each.egg) + "1"};
        lines.insert(lines.end(), each.lines.begin(), each.lines.end());
        EXPECT_EQ(game.console.take(), lines);
        EXPECT_EQ(game.audio.take(), each.sounds);
        EXPECT_EQ(game.score(), each.score);
        EXPECT_EQ(game.lives(), each.lives);
        EXPECT_EQ(game.sees("kirildi.png 300,587"), !each.caught);
    }
}

TEST(Rules, AWallCountsAsGroundAndEachMarkStaysHalfASecond) {
    QuietLevel game(6);
    game.wait_for(game.lay(plain, 10));
    game.run(200ms);
    game.wait_for(game.lay(plain, 350));
    EXPECT_EQ(game.lives(), 2);
    // The second egg meets its wall within one frame. By then 200 ms and a frame of the first
    // mark's 500 ms are gone.
    EXPECT_EQ(game.run_until([&] { return !game.find("kirik1").exists(); }), 300ms - one_frame);
    // The second mark began 200 ms and one frame after the first, and so outlasts it by as much.
    EXPECT_EQ(game.run_until([&] { return !game.find("kirik2").exists(); }), 200ms + one_frame);
}

TEST(Rules, OfTwoEggsThatTouchOneVanishesAndNothingElseHappens) {
    QuietLevel game(6);
    const platform::Object one = game.lay(golden, 150);
    const platform::Object other = game.lay(broken, 160);
    game.run(100ms);
    // Exactly one is left, but the test does not fix which.
    EXPECT_NE(one.exists(), other.exists());
    // The two lines are those that name the colliding objects; a scored or broken egg would add
    // more.
    EXPECT_EQ(game.console.take().size(), 2);
}

TEST(Rules, EffectsPlayOnlyWhileTheSoundStateIsOne) {
    for (const char* settings : {"2", "3", "junk"}) {
        QuietLevel game(6, settings);
        game.catch_egg(golden);
        game.catch_egg(broken);
        game.miss_egg(plain);
        game.tap(menu_button);
        // One second covers the half-second wait before the game-over sound, yet ends before the
        // level is left.
        game.run(1s);
        EXPECT_EQ(game.audio.take(), Lines{}) << settings;
    }
}

TEST(Rules, TheProgressLineGrowsBeneathTheScore) {
    QuietLevel game(7);
    game.catch_egg(plain);
    game.catch_egg(plain);
    const Lines seen = game.seen();
    // What is drawn last lies on top, so the line comes just before the score. It is 4 wide around
    // 32, from 30 to 34.
    EXPECT_THAT(Lines(seen.end() - 2, seen.end()),
                ElementsAre("line 32,20 4x8", "'2' 100,20 bold 35"));
    // The line starts at 30 and grows to 140 at the target of 70, so two points end it at 30 + 4 =
    // 34.
    EXPECT_EQ(game.console.take().back(), "çizgi boyu..34");
    // The second catch must replace the old line, not lay another over it.
    EXPECT_EQ(std::ranges::count(game.names(), "puan_cizgi"), 1);
}

}  // namespace
}  // namespace testing_support
