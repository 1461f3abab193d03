/*
 * Plays through the splash, menu, help and level selection of the whole game with simulated taps,
 * and compares the visible pictures, the saved settings and the console with exact expectations. A
 * rig starts the game from the text of a settings file, whose lines are the sound switch, the
 * music switch and the number of unlocked levels. Most tests begin at the menu with an emptied
 * console, so they see only what they cause themselves. `screen` names the new screen as soon as a
 * change begins, while `run_to` also waits for the change to end.
 */
#include <gmock/gmock.h>

#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

constexpr platform::Point play{180, 250};
constexpr platform::Point sound{130, 350};
constexpr platform::Point music{230, 350};
// Hits the back button on both screens that have one, although its centre is at y 570 in the level
// selection and at 565 in the help.
constexpr platform::Point back{180, 570};

struct AtMenu : GameRig {
    explicit AtMenu(std::string_view settings = "") : GameRig(settings) {
        run_to("menu");
        // Drops what the splash and the menu printed on the way here.
        console.take();
    }

    void open_level_select() {
        tap(play);
        run_to("levelselect");
    }
};

TEST(Splash, ShowsTheLogoOnWhiteForThreeSecondsAndDoesTheStartUpWork) {
    GameRig game;
    game.run(one_frame);
    // The start-up work belongs to the first frame, before the logo can be seen. This game has no
    // settings file yet, hence the error line.
    EXPECT_EQ(game.seen(), Lines{});
    EXPECT_EQ(game.audio.loaded,
              (Lines{"fon_muzigi.mp3", "kirildi.wav", "bonus.wav", "game_over.wav",
                     "level_complate.wav", "kirik_yumurta.wav"}));
    EXPECT_EQ(game.console.take(), Lines{"File error: No such file or directory"});

    EXPECT_EQ(game.run_to("giris"), 300ms);
    EXPECT_EQ(game.seen(), Lines{"qv_logo.png 180,310 200x200"});
    EXPECT_EQ(game.runtime().draw().background, (platform::Color{1, 1, 1}));
    // The three seconds run until the menu takes over; its fade of 500 ms comes on top and is
    // measured separately.
    EXPECT_EQ(game.run_until([&] { return game.screen() == "menu"; }), 3s);
    EXPECT_EQ(game.run_to("menu"), 500ms);
    EXPECT_EQ(game.console.take(), Lines{"create"});
}

TEST(Menu, ShowsItsButtonsAndItsBanner) {
    // The list runs from back to front. A settings line of 1 is on and 2 is off, so the sound
    // shows its "var" picture and the music its "yok" one. The idle trophy is dimmed to 0.4.
    EXPECT_EQ(AtMenu("1\n2").seen(), (Lines{
                                         "menu_arka_plan.png 180,310 360x620",
                                         "logo.png 180,100 350x100",
                                         "button_play.png 180,250 180x80",
                                         "ses_var.png 130,350 60x60",
                                         "muzik_yok.png 230,350 60x60",
                                         "button_yardim.png 80,450 70x70",
                                         "button_yildiz.png 180,450 70x70",
                                         "button_kupa.png 280,450 70x70 alpha 0.4",
                                         "button_cikis.png 180,550 70x70",
                                         "banner.png 175,35 350x30",
                                     }));
}

TEST(Menu, SwitchesFlipOncePerPressAndAreSavedSilently) {
    AtMenu game("3\njunk\n12");  // Any other number is off, and no number is on.
    EXPECT_TRUE(game.sees("ses_yok.png") && game.sees("muzik_var.png"));

    game.tap(sound);
    // Saving writes both switches as clean numbers: the 3 was off and flips to 1, and the
    // unreadable line counted as on and becomes 1. The levels on the third line stay untouched.
    EXPECT_EQ(game.settings(), "1\n1\n12");
    game.tap(music);
    game.tap(sound);
    EXPECT_EQ(game.settings(), "2\n2\n12");
    game.tap(music);
    EXPECT_EQ(game.console.take(), (Lines{"ses açık", "muzik kapalı", "ses kapalı", "muzik açık"}));
    EXPECT_TRUE(game.sees("ses_yok.png 130,350") && game.sees("muzik_var.png 230,350"));
    // Still the ten pictures of a fresh menu, so a flip replaces its picture and does not stack
    // another on top.
    EXPECT_EQ(game.seen().size(), 10);
    EXPECT_EQ(game.audio.take(), Lines{});
}

TEST(Menu, TheStarOpensTheStoreTheTrophyIsIdleAndExitActsOnlyOnAndroid) {
    AtMenu game;
    game.tap({180, 450});
    game.tap({280, 450});
    game.tap({180, 550});
    // A single address after three taps shows that the trophy and the exit button opened nothing.
    EXPECT_EQ(game.system.opened,
              Lines{HENHOUSE_STORE_ADDRESS "/store/apps/details?id=" HENHOUSE_PACKAGE_ID});
    EXPECT_FALSE(game.system.exit_requested);
    EXPECT_EQ(game.screen(), "menu");

    // The platform's name is looked up at the tap, so the same button acts now without the menu
    // being rebuilt.
    game.system.name = "Android";
    game.tap({180, 550});
    EXPECT_TRUE(game.system.exit_requested);
}

TEST(Help, OpensAndLeadsBackOnlyByATouchThatBeginsOnItsButton) {
    AtMenu game;
    game.tap({80, 450});
    EXPECT_EQ(game.run_to("yardim"), 10 * one_frame);
    EXPECT_EQ(game.seen(), (Lines{"menu_arka_plan.png 180,310 360x620",
                                  "yardim.png 180,330 320x360", "logo.png 180,100 350x100",
                                  "ana_menu.png 180,565 60x60", "banner.png 185,15 350x30"}));
    // The finger goes down beside the button and lifts on it, which must not count.
    game.press({180, 300});
    game.lift(back);
    game.run(1s);
    EXPECT_EQ(game.screen(), "yardim");

    // No lift follows: the button acts as soon as the touch begins.
    game.press(back);
    game.run_to("menu");
    EXPECT_EQ(game.console.take(), (Lines{"create", "create"}));
    // Help and menu place the banner differently, so this position shows that the menu's own
    // banner is back on top.
    EXPECT_EQ(game.seen().back(), "banner.png 175,35 350x30");
}

TEST(LevelSelect, TakesItsLocksFromTheFileOnEveryVisit) {
    // The second value is the number of levels that end up open. Numbers out of range open none or
    // all 30, "7x" is not a number and falls back to 1, and "2.5" opens levels 1 and 2.
    const std::pair<std::string, int> cases[] = {{"7", 7},   {"0", 0},  {"-3", 0},
                                                 {"99", 30}, {"7x", 1}, {"2.5", 2}};
    AtMenu game;
    for (const auto& [line, unlocked] : cases) {
        // The file changes while the menu is showing, so the test passes only if the level
        // selection reads it again on each visit.
        game.set_settings("1\n1\n" + line);
        game.open_level_select();
        // The three lines of the file are echoed with their line numbers, followed by the value in
        // use, which differs from the text only for the unreadable line.
        EXPECT_EQ(game.console.take(),
                  (Lines{"level select ekranı çağrıldı ", "1   1", "1   2", line + "   3",
                         "son gelen numara ..." + (line == "7x" ? "1" : line)}));
        for (int level = 1; level <= 30; ++level) {
            // Open levels are fully opaque and locked ones are dimmed to 0.4.
            EXPECT_EQ(game.find("L" + std::to_string(level)).alpha(), level <= unlocked ? 1 : 0.4)
                << "level " << level << " with " << line;
        }
        game.tap(back);
        game.run_to("menu");
        game.console.take();
    }
}

TEST(LevelSelect, NeitherALockedLevelNorTheFingerThatPressedPlayStartsALevel) {
    AtMenu game("1\n1\n2");
    // The play button covers y 210 to 290 and level 2 covers y 175 to 245 at the same x, so one
    // point lies on both.
    const platform::Point play_and_level_2{184, 230};
    game.press(play_and_level_2);
    game.run_to("levelselect");
    // The finger that pressed play is lifted over an open level, and the next tap hits level 3,
    // which is locked here. Neither may start anything.
    game.lift(play_and_level_2);
    game.tap({274, 210});
    game.run(1s);
    EXPECT_EQ(game.screen(), "levelselect");

    game.console.take();
    game.tap(play_and_level_2);
    EXPECT_EQ(game.screen(), "L2");
    // Leaving the level selection prints its line before anything the level itself prints.
    EXPECT_EQ(game.console.take().front(), "ekran silindiiiiiiiiiiiiiiiiiiiii");
    EXPECT_FALSE(game.sees("banner.png"));
}

TEST(LevelSelect, ScrollsFromItsFirstFourRowsToTheWholeOfLevel30) {
    AtMenu game("1\n1\n30");
    game.open_level_select();
    EXPECT_TRUE(game.sees("level_resim/L1.png 94,210 70x70"));
    EXPECT_TRUE(game.sees("level_resim/L12.png 274,510 70x70"));
    // Three levels make a row and rows are 100 units apart, so level 13 would be at y 610, outside
    // the list's window.
    EXPECT_FALSE(game.sees("level_resim/L13.png"));
    EXPECT_TRUE(game.sees("ana_menu.png 180,570 60x60") && game.sees("banner.png 175,35"));

    // Twenty notches are more than the list can scroll. Level 30 lies in the tenth row at y 1110
    // and comes to rest at 460, which makes the full way 650 units.
    game.runtime().post(platform::WheelInput{{180, 300}, 20});
    game.run(2s);
    EXPECT_TRUE(game.sees("level_resim/L30.png 274,460"));
    // The tap has to find the level where it is drawn after scrolling, not where it was first
    // placed.
    game.tap({274, 460});
    EXPECT_EQ(game.screen(), "L30");
}

}  // namespace
}  // namespace testing_support
