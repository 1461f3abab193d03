/*
 * Builds a level's picture inside one group and stores in BolumDurumu the handles through which
 * the rest of the level code changes it. build_layout creates the group first, because the helpers
 * add to it, and the order of its calls decides what covers what. No physics bodies are added
 * here, not even for the basket, the ground and the walls. redraw_progress_line is for later,
 * during play, and has to restore the drawing order itself.
 */
#include "level/layout.hpp"

#include "level/basket.hpp"
#include "level/names.hpp"
#include "shell/config.hpp"

// Everything is added in its drawing order, from back to front.
namespace level {
namespace {

using platform::FontWeight;
using platform::Point;
using platform::Size;
using shell::centre;
using shell::screen_height;
using shell::screen_width;

constexpr platform::Color dark_red{0.4, 0, 0};
// The channels run from 0 to 1. The `.0` matters, since 244 / 255 in whole numbers would be 0.
constexpr platform::Color golden_yellow{244.0 / 255, 223.0 / 255, 96.0 / 255};
constexpr platform::Color red{1, 0, 0};
constexpr platform::Color transparent{0, 0, 0, 0};

constexpr double hud_y = 20;
constexpr Point score_position{100, hud_y};

platform::Object add_progress_line(const platform::Group& group, double right_end, double width) {
    return group.add_line("puan_cizgi", {progress_empty_x, hud_y}, {right_end, hud_y},
                          {red, width});
}

void add_level_complete_pictures(BolumDurumu& state) {
    const platform::Group& group = state.menu_grubu;
    // Added before the title and the score, so these stay in front of the pictures when they are
    // shown.
    state.level_tamam_1 =
        group.add_image("level_tamam_1", "level_resim/level_complate1.png", centre);
    state.level_tamam_2 =
        group.add_image("level_tamam_2", "level_resim/level_complate2.png", centre);
    state.level_tamam_1.set_visible(false);
    state.level_tamam_2.set_visible(false);
}

void add_title(BolumDurumu& state, const LevelRow& row) {
    const platform::Group& group = state.menu_grubu;
    const std::string title = "LEVEL " + std::to_string(row.bolum_ayarlari.bolum_adi);
    const std::string target =
        "Gather " + std::to_string(row.bolum_ayarlari.level_tamamlama_sayisi) + " Eggs";
    state.bolum_adi_goster = group.add_text(
        "bolum_adi_goster", {title, {FontWeight::bold, 50, dark_red}}, {centre.x, centre.y - 100});
    state.bolum_adi_goster_ack =
        group.add_text("bolum_adi_goster_ack", {target, {FontWeight::bold, 20, dark_red}},
                       {centre.x, centre.y - 70});
    // For a level without an information picture `state.bilgi` is left unassigned, so code that
    // uses it must allow for that.
    if (!row.bilgi_resmi.empty()) {
        state.bilgi = group.add_image("bilgi", row.bilgi_resmi, centre);
    }
}

void add_score_and_lives(BolumDurumu& state, int lives) {
    const platform::Group& group = state.menu_grubu;
    // The text has to start as a number, because Counter reads its value back from it.
    state.puan = Counter(
        group.add_text("puan", {"0", {FontWeight::bold, 35, golden_yellow}}, score_position));
    // Holds the x of the line's right end, not a length. It starts at the left end, so the first
    // line has no extent.
    state.cizgi_boyu = progress_empty_x;
    state.puan_cizgi = add_progress_line(group, state.cizgi_boyu, 9);
    group.add_image("can_yazi", "tavuk_3.png", {280, hud_y}, Size{30, 30});
    state.can = Counter(group.add_text(
        "can", {std::to_string(lives), {FontWeight::bold, 30, dark_red}}, {315, hud_y}));
}

void add_ground_and_walls(BolumDurumu& state) {
    // The lines are kept out of sight by a colour with alpha 0, while they remain visible objects
    // to the display.
    constexpr platform::Stroke unseen{transparent, 10};
    constexpr Point left_corner{0, screen_height - 10};
    constexpr Point right_corner{screen_width, screen_height - 10};
    const platform::Group& group = state.menu_grubu;
    state.zemin = group.add_line("zemin", left_corner, right_corner, unseen);
    // Both walls start at the ends of the ground and run to the top, so the three lines form a box
    // that is open above and has no gap in its corners.
    state.zemin_sol = group.add_line("zemin_sol", left_corner, {0, 0}, unseen);
    state.zemin_sag = group.add_line("zemin_sag", right_corner, {screen_width, 0}, unseen);
}

void add_side_panel(BolumDurumu& state, platform::Runtime& runtime) {
    constexpr double button_x = screen_width - 25;
    constexpr Size button_size{50, 50};
    const platform::Group& group = state.menu_grubu;
    group.add_image("sag_menu", "sag_menu.png", {screen_width - 30, centre.y}, Size{70, 250});
    // The press handler recognises a button by its object name, so this name has to be the
    // constant that it compares with.
    state.ana_menu =
        group.add_image(names::menu_button, "ana_menu.png", {button_x, centre.y - 60}, button_size);
    state.ana_menu.set_visible(false);
    state.button_secenekler_ses =
        shell::Switch(runtime, shell::sound_switch, group, {{button_x, centre.y}, button_size});
    // The three buttons are 60 apart and 50 high, which leaves gaps of 10 and takes up 170 of the
    // panel's height of 250.
    state.button_secenekler_muzik = shell::Switch(runtime, shell::music_switch, group,
                                                  {{button_x, centre.y + 60}, button_size});
}

}  // namespace

void build_layout(Visit& visit, const platform::Group& view) {
    BolumDurumu& state = visit.bolum_durumu;
    state.menu_grubu = view.add_group();
    const platform::Group& group = state.menu_grubu;

    group.add_image("arka_plan", visit.bolum_ayarlari.zemin_degisken, centre);
    // Here the basket lies behind all but the background. When a bonus changes it in play, the new
    // one is added in front instead.
    place_basket(state, SepetDurumu::kucuk, {150, screen_height - 70});
    // Added before the score and the progress line, so that both are drawn on the bar.
    group.add_image("puan_yazi", "level_resim/bar.png", score_position, Size{169, 50});
    add_level_complete_pictures(state);
    add_title(state, visit.row);
    add_score_and_lives(state, visit.bolum_ayarlari.can_sayisi);
    add_ground_and_walls(state);
    // Stays blank until a bonus announces itself here.
    state.altin_yazi = group.add_text("altin_yazi", {" ", {FontWeight::regular, 25, dark_red}},
                                      {centre.x, screen_height - 30});
    add_side_panel(state, visit.runtime);
}

void redraw_progress_line(BolumDurumu& state, double right_end) {
    // The line is replaced, not stretched, so the old one has to go first or a longer line would
    // be drawn over it.
    state.puan_cizgi.remove();
    state.puan_cizgi = add_progress_line(state.menu_grubu, right_end, 8);
    // The new line was added in front of everything in the group and would cross the score, so the
    // score is lifted above it again.
    state.menu_grubu.bring_to_top(state.puan);
}

}  // namespace level
