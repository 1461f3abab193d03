/*
 * Checks how a visit to a level ends: by a win, by the last life or by the menu button. The tests
 * set score and lives just short of the limit, let one or two eggs land, and measure the time
 * until the screen changes. They then compare the next screen, the sounds and the settings file.
 * Two tests let a win and a game over fall 300 ms apart, in either order, and the win decides
 * where the game goes.
 */
#include "tests/level/level_rig.hpp"

namespace testing_support {
namespace {

using testing::Contains;
using testing::ElementsAre;

platform::Duration time_to_leave(LevelRig& game) {
    // The old name is copied, so that it can be compared after the screen has changed.
    const std::string level(game.screen());
    return game.run_until([&] { return game.screen() != level; });
}

TEST(Ending, ACompletedLevelBlinksUnlocksTheNextAndGoesThere) {
    QuietLevel game(6, "1\n1\n6");
    game.set_score(59);
    game.set_lives(1);
    game.catch_egg(plain);
    game.forget();
    // A win with one life left adds a life. With two left it does not, as the replay test shows.
    EXPECT_EQ(game.lives(), 2);

    std::string shown;
    for (int step = 0; step < 14; ++step) {
        shown += game.sees("level_resim/level_complate1.png 180,310") ? "1" : "";
        shown += game.sees("level_resim/level_complate2.png 180,310") ? "2" : "";
        game.run(200ms);
    }
    // Sampled every 200 ms, the two pictures alternate up to the eleventh sample, then the first
    // one stays.
    EXPECT_EQ(shown, "12121212121111");
    // After 2.8 seconds the next level is not saved yet; by the time the screen changes it is.
    EXPECT_EQ(game.settings(), "1\n1\n6");

    EXPECT_EQ(time_to_leave(game), 4s - 14 * 200ms);
    EXPECT_EQ(
        game.console.take(),
        (Lines{"level tamamlandı fonksiyonu çalıştı.", "son level kontrol7", "son level numarası6",
               "kayıt edilen son level numarası7", "kayıt edilen son level numarası7", "1",
               "oyun sonu geldi", "L7bölüm çağrıldı", "son level numarası..7", "create"}));
    EXPECT_THAT(game.audio.take(), ElementsAre("level_complate.wav", "stop 1", music_starts));
    EXPECT_EQ(game.settings(), "1\n1\n7");
}

TEST(Ending, NeitherAReplayNorLevel30WritesTheFile) {
    for (const auto& [number, next] : {std::pair(29, "L30"), std::pair(30, "L1")}) {
        // The fourth line is a marker: if the file were written anew, it would be lost.
        QuietLevel game(number, "1\n1\n30\nuntouched");
        // The target is ten points per level, so level 29 starts at 289 and needs one more.
        game.set_score(10 * number - 1);
        game.set_lives(2);
        game.catch_egg(plain);
        EXPECT_EQ(game.lives(), 2);
        game.run_to(next);
        EXPECT_EQ(game.settings(), "1\n1\n30\nuntouched");
    }
}

TEST(Ending, TheLastLifeEndsTheVisitOnceHoweverManyMoreAreLost) {
    QuietLevel game(6, "1\n1\n6");
    game.set_lives(1);
    const platform::Object first = game.lay(plain, 300);
    game.run(300ms);
    game.lay(plain, 250);
    game.wait_for(first);
    EXPECT_THAT(game.console.take(), testing::IsSupersetOf({"can düştü", "oyun bitti"}));

    game.run(1s);
    // The second egg lands after the game is over and still takes a life, from 0 to -1. It also
    // adds a second picture, but no second sound.
    EXPECT_TRUE(game.sees("'-1' 315,20"));
    EXPECT_THAT(game.seen(), Contains("oyun_bitti.png 180,310 230x200").Times(2));
    EXPECT_EQ(time_to_leave(game), 3s);
    EXPECT_EQ(game.screen(), "levelselect");
    EXPECT_THAT(game.audio.take(),
                ElementsAre("kirildi.wav", "kirildi.wav", "game_over.wav", "stop 1"));
    EXPECT_EQ(game.settings(), "1\n1\n6");
}

TEST(Ending, TheMenuButtonStopsLayingAtOnceAndPlayAfterHalfASecond) {
    LevelRig game(1);
    // Eggs come every 1.5 seconds, so the next is due at 4.5, within the half second after the
    // press.
    game.run(4400ms);
    game.audio.take();
    game.press(menu_button);
    game.run(500ms - one_frame);
    EXPECT_FALSE(game.sees("ana_menu.png"));
    EXPECT_EQ(game.audio.take(), Lines{});
    game.run(one_frame);
    EXPECT_EQ(game.audio.take(), Lines{"game_over.wav"});

    const Lines frozen = game.seen();
    // An egg that is still in the air shows that play has stopped and not run out.
    EXPECT_TRUE(game.sees("yumurta1.png") && !game.sees("oyun_bitti.png"));
    game.console.take();
    game.tap({300, 480});
    game.run(3500ms - 2 * one_frame);
    EXPECT_EQ(game.seen(), frozen);
    game.run(one_frame);
    const Lines lines = game.console.take();
    EXPECT_THAT(Lines(lines.begin(), lines.begin() + 3),
                ElementsAre("2", "oyun sonu geldi", "level select ekranı çağrıldı "));
}

TEST(Ending, ACatchJustAfterTheGameIsOverStillWinsTheLevel) {
    QuietLevel game(6, "1\n1\n6");
    game.set_score(59);
    game.set_lives(1);
    const platform::Object fatal = game.lay(broken, 120);
    game.run(300ms);
    game.lay(plain, 180);
    game.wait_for(fatal);

    // The four seconds run from the fatal egg, not from the win 300 ms later, though the win
    // chooses the next screen.
    EXPECT_EQ(time_to_leave(game), 4s);
    EXPECT_EQ(game.screen(), "L7");
    EXPECT_THAT(game.audio.take(), Contains("level_complate.wav"));
    EXPECT_EQ(game.settings(), "1\n1\n7");
}

TEST(Ending, AGameOverJustAfterTheWinStopsTheBlinkButNotTheWin) {
    QuietLevel game(6);
    game.set_score(59);
    const platform::Object winner = game.lay(plain, 120);
    game.run(300ms);
    game.lay(broken, 180);
    game.wait_for(winner);
    // Set only after the win, which would have raised a single life to two and let the player
    // survive the broken egg.
    game.set_lives(1);

    game.run(3s);
    EXPECT_TRUE(game.sees("level_resim/level_complate2.png") && game.sees("oyun_bitti.png"));
    game.run_to("L7");
}

}  // namespace
}  // namespace testing_support
