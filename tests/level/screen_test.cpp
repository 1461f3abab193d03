/*
 * Checks the table of levels and what a level screen makes of it. The table test compares each row
 * with the few levels at which a value changes. The other tests open real levels and follow them
 * in time: at rest during the fade, then chickens in their places, eggs at a steady beat and a
 * title that fades out. They rely on exact frame counts and on loaded dice, so a change of timing
 * or of the order of rolls shows up here.
 */
#include <set>

#include "tests/level/level_rig.hpp"

namespace testing_support {
namespace {

using level::YumurtaTuru;
using testing::Contains;
using testing::ElementsAre;

/// A value that changes at certain levels: pairs of the first level and the value from there on.
template <typename Value>
Value at_level(int level, const std::map<int, Value>& steps) {
    // upper_bound finds the first step beyond the level, and the one before it is in force. For
    // level 12 and steps at 1, 10 and 16 that is the step at 10. The map must have a step at or
    // below the level, or there is nothing to go back to.
    return std::prev(steps.upper_bound(level))->second;
}

TEST(LevelTable, GetsHarderInTheIntendedSteps) {
    for (int n = 1; n <= level::level_count; ++n) {
        SCOPED_TRACE(n);
        // The rows are in level order from index 0, so level 1 is row 0.
        const level::LevelRow& row = level::bolum_tablosu()[static_cast<std::size_t>(n - 1)];
        const level::BolumAyarlari& values = row.bolum_ayarlari;
        EXPECT_EQ(values.bolum_adi, n);
        EXPECT_EQ(values.dusme_hizi, at_level<int>(n, {{1, 5}, {10, 6}, {16, 7}, {26, 8}}));
        EXPECT_EQ(values.can_sayisi,
                  at_level<int>(n, {{1, 3}, {6, 4}, {11, 5}, {21, 6}, {27, 5}, {29, 4}, {30, 3}}));
        EXPECT_EQ(values.sayi, at_level<int>(n, {{1, 3}, {6, 4}, {11, 5}, {21, 6}}));
        EXPECT_EQ(values.bb.size(), at_level<int>(n, {{1, 0}, {6, 4}, {10, 6}}));
        EXPECT_EQ(values.sans_secenekleri, at_level<int>(n, {{1, 4}, {6, 9}, {10, 12}}));
        EXPECT_EQ(values.zemin_degisken,
                  at_level<std::string>(
                      n, {{1, "arka_plan.png"}, {10, "arka_plan2.png"}, {20, "arka_plan3.png"}}));
        // The set drops repeats, so this counts the different egg pictures and not the entries
        // that weight the draw.
        EXPECT_EQ(std::set(values.aa.begin(), values.aa.end()).size(),
                  at_level<int>(n, {{1, 1}, {4, 2}, {6, 5}}));
        // Only level 6 has an information picture.
        EXPECT_EQ(row.bilgi_resmi.empty(), n != 6);

        // The loop below reads both lists at the same index, so a difference in length must end
        // the test here.
        ASSERT_EQ(row.yumurta_turleri.size(), values.aa.size());
        for (std::size_t i = 0; i < values.aa.size(); ++i) {
            // The size of the literal counts its closing zero, so 8 - 1 = 7 is the index of the
            // digit: "yumurta3.png" gives 3.
            const int picture = values.aa[i][std::size("yumurta") - 1] - '0';
            // Pictures 1 and 2 are duz, 3 is altin, and 4 and above are catlak.
            EXPECT_EQ(row.yumurta_turleri[i],
                      at_level<YumurtaTuru>(picture, {{1, YumurtaTuru::duz},
                                                      {3, YumurtaTuru::altin},
                                                      {4, YumurtaTuru::catlak}}));
        }
    }
}

TEST(LevelScreen, IsLaidOutAndAtRestWhileItFadesIn) {
    // Sound is off and music on, so the two switches must show different pictures.
    GameRig game("2\n1\n9");
    game.run_to("menu");
    game.console.take();
    game.runtime().scenes.go_to("L6", platform::Effect::fade, 333ms);
    // The fade takes 333 ms, so the screen is seen complete but before play starts.
    game.run(300ms);

    // Names include objects that are not visible yet, such as the menu button and the
    // level-complete pictures. That is why this list is longer than the one of what is seen.
    EXPECT_EQ(game.names(), (Lines{"arka_plan",
                                   "sepet",
                                   "puan_yazi",
                                   "level_tamam_1",
                                   "level_tamam_2",
                                   "bolum_adi_goster",
                                   "bolum_adi_goster_ack",
                                   "bilgi",
                                   "puan",
                                   "puan_cizgi",
                                   "can_yazi",
                                   "can",
                                   "zemin",
                                   "zemin_sol",
                                   "zemin_sag",
                                   "altin_yazi",
                                   "sag_menu",
                                   "ana_menu",
                                   "button_secenekler_ses",
                                   "button_secenekler_muzik"}));
    EXPECT_EQ(game.seen(), (Lines{
                               "arka_plan.png 180,310 360x620",
                               "sepet1.png 150,550 80x44",
                               "level_resim/bar.png 100,20 169x50",
                               "'LEVEL 6' 180,210 bold 50",
                               "'Gather 60 Eggs' 180,240 bold 20",
                               "bilgi2.png 180,310 190x110",
                               "'0' 100,20 bold 35",
                               "tavuk_3.png 280,20 30x30",
                               "'4' 315,20 bold 30",
                               "sag_menu.png 330,310 70x250",
                               "ses_yok.png 335,310 50x50",
                               "muzik_var.png 335,370 50x50",
                           }));
    EXPECT_EQ(game.console.take(), (Lines{"son level numarası..9", "create"}));
    EXPECT_THAT(game.audio.take(), ElementsAre(music_starts));
    // Neither count can be negative, so a sum of 0 means no timer and no body before the fade
    // ends.
    EXPECT_EQ(game.runtime().timers.count() + game.runtime().physics.body_count(), 0);
}

TEST(LevelScreen, SeatsTheChickensInOneRowOrTwo) {
    using Places = std::vector<platform::Point>;
    const std::pair<int, Places> cases[] = {
        {5, {{80, 80}, {180, 80}, {280, 80}}},
        {6, {{100, 80}, {200, 80}, {300, 80}, {50, 270}}},
        {30, {{100, 80}, {200, 80}, {300, 80}, {50, 270}, {150, 270}, {250, 270}}},
    };
    for (const auto& [number, expected] : cases) {
        LevelRig game(number);
        Places places;
        // Chickens are numbered from 1 without gaps, so the first missing name ends the list.
        for (int i = 1; game.find("tavuk" + std::to_string(i)).exists(); ++i) {
            places.push_back(game.find("tavuk" + std::to_string(i)).position());
        }
        EXPECT_EQ(places, expected) << "level " << number;
    }
}

// A level with one row rolls for the egg and the chicken; one with two rows rolls for the egg, the
// row and the chicken. The first roll is a place in the list of eggs, not a picture number: on
// level 30, roll 9 gives yumurta2.png. Rolls 2 and 3 then pick the third chicken of the second
// row, at 250,270, and the egg appears 30 below it.
TEST(LevelScreen, LaysAnEggEveryOneAndAHalfSecondsByPictureRowAndChicken) {
    const struct {
        int level;
        std::initializer_list<int> rolls;
        std::string line;
        std::string egg;
    } cases[] = {
        {4, {2, 3}, "oluşan yumurta..yumurta21", "yumurta2.png 280,110."},
        {30, {3, 1, 2}, "oluşan yumurta--->yumurta31", "yumurta3.png 200,110."},
        {30, {9, 2, 3}, "oluşan yumurta--->yumurta91", "yumurta2.png 250,300."},
    };
    for (const auto& each : cases) {
        LevelRig game(each.level);
        game.console.take();
        game.dice.load(each.rolls);
        EXPECT_EQ(game.run_until([&] { return game.sees("yumurta"); }), 1500ms);
        EXPECT_THAT(game.seen().back(), testing::StartsWith(each.egg));
        EXPECT_EQ(game.console.take(), Lines{each.line});
        // The number reaches 3 with the second egg, which shows that the beat of 1.5 seconds goes
        // on after the first.
        EXPECT_EQ(game.run_until([&] { return game.state().no == 3; }), 1500ms);
    }
}

TEST(LevelScreen, FadesItsTitleInThreeSecondsAndOnlyThenOffersTheMenuButton) {
    LevelRig game(6);
    game.run(1500ms);
    // Halfway through the three seconds the alpha is 0.5, so the fade is even.
    EXPECT_THAT(game.seen(), testing::IsSupersetOf({"'LEVEL 6' 180,210 bold 50 alpha 0.5",
                                                    "'Gather 60 Eggs' 180,240 bold 20 alpha 0.5",
                                                    "bilgi2.png 180,310 190x110 alpha 0.5"}));
    game.run(1500ms - one_frame);
    EXPECT_FALSE(game.sees("ana_menu.png"));
    // The tap comes at the button's place just before the button is offered, so it must not count
    // as a press.
    game.tap(menu_button);

    EXPECT_THAT(game.seen(), Contains("ana_menu.png 335,250 50x50"));
    EXPECT_FALSE(game.sees("'LEVEL") || game.sees("'Gather") || game.sees("bilgi2.png"));
    EXPECT_EQ(game.state().bekleme, 0);
}

}  // namespace
}  // namespace testing_support
