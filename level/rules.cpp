/*
 * Turns each collision into its effect on the level. The egg's kind and the name of what it
 * touched choose between a point, a lost life, a bonus and a mark on the ground. The egg goes
 * last, once its name and position have been used.
 */
#include "level/rules.hpp"

#include "level/bonus.hpp"
#include "level/eggs.hpp"
#include "level/names.hpp"
#include "level/score.hpp"

namespace level {
namespace {

using namespace std::chrono_literals;

// The bonus may swap the basket's body, so it waits until the collision has been dealt with.
constexpr auto bonus_delay = 10ms;
constexpr auto ground_mark_time = 500ms;

// A golden egg gives no point here, only a delayed bonus; a broken one costs a life and a plain
// one scores.
void land_in_basket(Visit& visit, YumurtaTuru yumurta_turu) {
    platform::Runtime& runtime = visit.runtime;
    switch (yumurta_turu) {
        case YumurtaTuru::altin:
            runtime.console.print("altın yumurta");
            runtime.timers.start(bonus_delay, 1, [&visit] { altin_yumurta_secenekleri(visit); });
            break;
        case YumurtaTuru::catlak:
            runtime.console.print("kırık yumurta");
            shell::play_effect(runtime, visit.sounds.kirik_yumurta_sesi);
            can_dusme(visit);
            break;
        case YumurtaTuru::duz:
            puan_hesapla(visit);
            break;
    }
}

void leave_ground_mark(Visit& visit, platform::Point position) {
    BolumDurumu& state = visit.bolum_durumu;
    // The number is raised first, so the marks are named from "kirik1" on.
    const std::string name = "kirik" + std::to_string(++state.kirilan_yumurta_no);
    const platform::Image mark = state.menu_grubu.add_image(name, "kirildi.png", position);
    state.kirilan_yumurta.push_back(mark);
    // The timer holds its own copy of the handle, since a reference into the vector would dangle
    // once the vector grows.
    visit.runtime.timers.start(ground_mark_time, 1, [mark] { mark.remove(); });
}

void land_on_ground(Visit& visit, YumurtaTuru yumurta_turu, platform::Point position) {
    // A broken egg is meant to be left alone, so only the other kinds cost a life here.
    if (yumurta_turu == YumurtaTuru::catlak) {
        visit.runtime.console.print("kırık yumurta geldi");
    } else {
        visit.runtime.console.print("diğer yumurta geldi");
        can_dusme(visit);
    }
    shell::play_effect(visit.runtime, visit.sounds.kirildi_sesi);
    leave_ground_mark(visit, position);
}

}  // namespace

void carpisma_olunca(Visit& visit, const platform::Collision& collision) {
    const auto& [first, second] = collision;
    visit.runtime.console.print("1 nesne.." + first.name());
    visit.runtime.console.print("2 nesne.." + second.name());

    // Only eggs have dynamic bodies, so at least one of the two is an egg.
    const bool first_is_egg = first.name().starts_with(names::egg_prefix);
    // If two eggs meet, the first counts as the egg. The other's name then matches neither the
    // basket nor the ground, so the first is removed and nothing else happens.
    const platform::Object& egg = first_is_egg ? first : second;
    const std::string touched = (first_is_egg ? second : first).name();
    const YumurtaTuru yumurta_turu = kind_of_egg(visit.row, egg.name());  // The egg's kind.

    if (touched == names::basket) {
        land_in_basket(visit, yumurta_turu);
    } else if (touched.starts_with(names::ground_prefix)) {
        land_on_ground(visit, yumurta_turu, egg.position());
    }
    egg.remove();
}

}  // namespace level
