#include "level/controls.hpp"

#include <algorithm>

#include "level/ending.hpp"
#include "level/music.hpp"
#include "level/names.hpp"
#include "shell/config.hpp"

namespace level {
namespace {

using namespace std::chrono_literals;
using platform::TouchPhase;

constexpr auto drag_glide_time = 300ms;
constexpr auto quit_glide_time = 300ms;
constexpr double band_margin = 60;

void quit(Visit& visit) {
    BolumDurumu& state = visit.bolum_durumu;
    visit.runtime.transitions.glide_x(state.sepet, state.sepet.position().x, quit_glide_time);
    state.ana_menu.set_visible(false);
    bitis_dizisi(visit);
}

}  // namespace

void sepet_hareket(Visit& visit, const platform::TouchEvent& event) {
    const platform::Image& basket = visit.bolum_durumu.sepet;
    platform::Transitions& transitions = visit.runtime.transitions;
    if (event.phase == TouchPhase::ended) {
        transitions.glide_x(basket, event.position.x, visit.bolum_ayarlari.sepet_hizi);
    } else if (event.phase == TouchPhase::moved) {
        transitions.glide_x(basket, event.position.x, drag_glide_time);
    }
    // Only the place is pulled in, never a glide's target: the basket can rest outside the band.
    // A running glide overrules this, so that a drag along the edge does not shake the basket.
    basket.set_x(std::clamp(basket.position().x, band_margin, shell::screen_width - band_margin));
}

void buttona_basildi(Visit& visit, const platform::TouchEvent& event) {
    if (event.phase != TouchPhase::began) {
        return;
    }
    BolumDurumu& state = visit.bolum_durumu;
    const std::string name = event.target.name();
    if (name == names::menu_button) {
        quit(visit);
    } else if (name == shell::sound_switch.object_name) {
        state.button_secenekler_ses.flip();
        shell::secenekleri_yaz(visit.runtime, shell::SavedFrom::level);
    } else if (name == shell::music_switch.object_name) {
        state.button_secenekler_muzik.flip();
        follow_music_setting(visit);
        shell::secenekleri_yaz(visit.runtime, shell::SavedFrom::level);
    }
}

}  // namespace level
