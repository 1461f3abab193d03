/*
 * Describes the 30 levels in a compact list of designs and expands each into the full LevelRow
 * that a visit works from. Values that follow a rule, such as the target, the chicken layout and
 * the next screen, are worked out in to_row, so a design states only what is chosen by hand. The
 * rows hold views of the picture and kind lists, which are constants and so last as long as the
 * program. The table is built at the first call of bolum_tablosu and shared from then on.
 */
#include "level/table.hpp"

#include <algorithm>
#include <array>

#include "shell/mydata.hpp"
#include "shell/screen_names.hpp"

namespace level {
namespace {

using namespace std::chrono_literals;
using enum YumurtaTuru;

// Stops the build if a level is added here without changing level select, or the other way round.
static_assert(level_count == shell::mydata.maxLevels, "every level has a button in level select");

// The count is written out because string literals alone would not be deduced as string views. Too
// few names would leave empty ones at the end.
template <std::size_t Count>
using Files = std::array<std::string_view, Count>;

// Egg pictures. A list has at most nine, since an egg's name holds the index as one digit.
constexpr Files<4> yumurta_resimleri_4a{"yumurta1.png", "yumurta1.png", "yumurta1.png",
                                        "yumurta1.png"};
constexpr Files<4> yumurta_resimleri_4b{"yumurta1.png", "yumurta2.png", "yumurta1.png",
                                        "yumurta2.png"};
// Repeated pictures fill the list up to nine entries; yumurta3 to yumurta5 stand once each.
constexpr Files<9> yumurta_resimleri_9{"yumurta1.png", "yumurta2.png", "yumurta3.png",
                                       "yumurta4.png", "yumurta5.png", "yumurta1.png",
                                       "yumurta2.png", "yumurta1.png", "yumurta2.png"};
constexpr std::array plain_kinds{duz, duz, duz, duz};
// Goes by position with yumurta_resimleri_9: the third picture is golden, the fourth and fifth are
// broken, and the other six are plain.
constexpr std::array mixed_kinds{duz, duz, altin, catlak, catlak, duz, duz, duz, duz};

// An egg's kind is found by the position of its picture, so both lists need the same length and
// the same order.
struct Eggs {
    PictureList pictures;
    std::span<const YumurtaTuru> kinds;
};
constexpr Eggs white_eggs{yumurta_resimleri_4a, plain_kinds};
constexpr Eggs plain_eggs{yumurta_resimleri_4b, plain_kinds};
constexpr Eggs all_eggs{yumurta_resimleri_9, mixed_kinds};

// Chicken pictures.
constexpr Files<4> tavuk_resimleri_4{"tavuk_1.png", "tavuk_2.png", "tavuk_3.png", "tavuk_4.png"};
constexpr Files<6> tavuk_resimleri_6{"tavuk_1.png", "tavuk_2.png", "tavuk_3.png",
                                     "tavuk_4.png", "tavuk_5.png", "tavuk_6.png"};

/// What is chosen for a level. The rest of its row follows from this.
struct Design {
    // Counts from 1 and must match the design's place in the list, since the target and the next
    // screen are worked out from it.
    int number;
    int gravity;
    int lives;
    // More than chickens_per_row makes two rows, and those levels need chicken pictures too.
    int chickens;
    Eggs eggs;
    PictureList chicken_pictures;
    // Matters only with all_eggs, the one set that has a golden egg.
    int bonus_die;
    std::string_view background;
    // Stays empty unless the design names a picture, as only level 6 does.
    std::string_view information{};
};

// clang-format off
constexpr std::array<Design, level_count> designs{{
    { 1, 5, 3, 3, white_eggs, {},                 4, "arka_plan.png"},
    { 2, 5, 3, 3, white_eggs, {},                 4, "arka_plan.png"},
    { 3, 5, 3, 3, white_eggs, {},                 4, "arka_plan.png"},
    { 4, 5, 3, 3, plain_eggs, {},                 4, "arka_plan.png"},
    { 5, 5, 3, 3, plain_eggs, {},                 4, "arka_plan.png"},
    { 6, 5, 4, 4, all_eggs,   tavuk_resimleri_4,  9, "arka_plan.png", "bilgi2.png"},
    { 7, 5, 4, 4, all_eggs,   tavuk_resimleri_4,  9, "arka_plan.png"},
    { 8, 5, 4, 4, all_eggs,   tavuk_resimleri_4,  9, "arka_plan.png"},
    { 9, 5, 4, 4, all_eggs,   tavuk_resimleri_4,  9, "arka_plan.png"},
    {10, 6, 4, 4, all_eggs,   tavuk_resimleri_6, 12, "arka_plan2.png"},
    {11, 6, 5, 5, all_eggs,   tavuk_resimleri_6, 12, "arka_plan2.png"},
    {12, 6, 5, 5, all_eggs,   tavuk_resimleri_6, 12, "arka_plan2.png"},
    {13, 6, 5, 5, all_eggs,   tavuk_resimleri_6, 12, "arka_plan2.png"},
    {14, 6, 5, 5, all_eggs,   tavuk_resimleri_6, 12, "arka_plan2.png"},
    {15, 6, 5, 5, all_eggs,   tavuk_resimleri_6, 12, "arka_plan2.png"},
    {16, 7, 5, 5, all_eggs,   tavuk_resimleri_6, 12, "arka_plan2.png"},
    {17, 7, 5, 5, all_eggs,   tavuk_resimleri_6, 12, "arka_plan2.png"},
    {18, 7, 5, 5, all_eggs,   tavuk_resimleri_6, 12, "arka_plan2.png"},
    {19, 7, 5, 5, all_eggs,   tavuk_resimleri_6, 12, "arka_plan2.png"},
    {20, 7, 5, 5, all_eggs,   tavuk_resimleri_6, 12, "arka_plan3.png"},
    {21, 7, 6, 6, all_eggs,   tavuk_resimleri_6, 12, "arka_plan3.png"},
    {22, 7, 6, 6, all_eggs,   tavuk_resimleri_6, 12, "arka_plan3.png"},
    {23, 7, 6, 6, all_eggs,   tavuk_resimleri_6, 12, "arka_plan3.png"},
    {24, 7, 6, 6, all_eggs,   tavuk_resimleri_6, 12, "arka_plan3.png"},
    {25, 7, 6, 6, all_eggs,   tavuk_resimleri_6, 12, "arka_plan3.png"},
    {26, 8, 6, 6, all_eggs,   tavuk_resimleri_6, 12, "arka_plan3.png"},
    {27, 8, 5, 6, all_eggs,   tavuk_resimleri_6, 12, "arka_plan3.png"},
    {28, 8, 5, 6, all_eggs,   tavuk_resimleri_6, 12, "arka_plan3.png"},
    {29, 8, 4, 6, all_eggs,   tavuk_resimleri_6, 12, "arka_plan3.png"},
    {30, 8, 3, 6, all_eggs,   tavuk_resimleri_6, 12, "arka_plan3.png"},
}};
// clang-format on

constexpr int points_per_level = 10;
// The same for all levels at the start; a visit changes only its own copy.
constexpr auto basket_glide_time = 600ms;

// Level 7 gets a target of 10 * 7 = 70, and its 4 chickens exceed 3, so they stand in two rows.
// Its next screen is that of level 7 % 30 + 1 = 8. For level 30 the remainder is 0, which leads
// back to level 1.
LevelRow to_row(const Design& design) {
    return {
        .bolum_ayarlari =
            {
                .bolum_adi = design.number,
                .level_tamamlama_sayisi = points_per_level * design.number,
                .dusme_hizi = design.gravity,
                .sepet_hizi = basket_glide_time,
                .can_sayisi = design.lives,
                .sayi = design.chickens,
                .aa = design.eggs.pictures,
                .bb = design.chicken_pictures,
                .sans_secenekleri = design.bonus_die,
                .zemin_degisken = design.background,
            },
        .tavuk_duzeni =
            design.chickens > chickens_per_row ? TavukDuzeni::iki_sira : TavukDuzeni::tek_sira,
        .yumurta_turleri = design.eggs.kinds,
        .bilgi_resmi = design.information,
        .sonraki_ekran = shell::screens::level(design.number % level_count + 1),
    };
}

}  // namespace

// Level n stands at index n - 1. The span stays valid for the rest of the run.
std::span<const LevelRow, level_count> bolum_tablosu() {
    // Filled at run time, since each row owns a string with the name of its next screen. The
    // language runs this initialiser once, even if several threads make the first call.
    static const auto table = [] {
        std::array<LevelRow, level_count> rows{};
        std::ranges::transform(designs, rows.begin(), to_row);
        return rows;
    }();
    return table;
}

}  // namespace level
