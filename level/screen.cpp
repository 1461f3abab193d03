/*
 * Takes a level through its life: create builds it at rest, show sets it going after the fade, and
 * destroy disconnects it and picks the next screen. All the steps work on the one Visit that the
 * screen owns, and the timer and listeners refer to it, so play must be disconnected before the
 * screen goes.
 */
#include "level/screen.hpp"

#include "level/basket.hpp"
#include "level/controls.hpp"
#include "level/eggs.hpp"
#include "level/ending.hpp"
#include "level/layout.hpp"
#include "level/music.hpp"
#include "level/rules.hpp"
#include "level/title.hpp"
#include "platform/numbers.hpp"
#include "shell/screen_names.hpp"
#include "shell/secenekler.hpp"

namespace level {
namespace {

using namespace std::chrono_literals;
using platform::TouchEvent;

constexpr auto laying_interval = 1500ms;

// The timer's id is kept in the state because the timer repeats until it is cancelled.
void start_laying(Visit& visit) {
    tavuk_olustur(visit, visit.bolum_ayarlari.sayi);
    visit.bolum_durumu.yumurta_dus = visit.runtime.timers.start(
        laying_interval, platform::Timers::until_cancelled, [&visit] { yumurta_olustur(visit); });
}

void add_bodies(Visit& visit) {
    constexpr platform::Material ground{.friction = 0.3, .bounce = 0};
    constexpr platform::Material wall{.friction = 0.1, .bounce = 0.1};
    platform::Physics& physics = visit.runtime.physics;
    add_basket_body(visit);
    physics.add_body(visit.bolum_durumu.zemin, platform::BodyType::fixed, ground);
    physics.add_body(visit.bolum_durumu.zemin_sol, platform::BodyType::fixed, wall);
    physics.add_body(visit.bolum_durumu.zemin_sag, platform::BodyType::fixed, wall);
}

void connect_play(Visit& visit) {
    BolumDurumu& state = visit.bolum_durumu;
    // One handler serves the menu button and both switches; buttona_basildi gets the whole event
    // to tell them apart.
    const auto on_button = [&visit](const TouchEvent& event) { buttona_basildi(visit, event); };
    visit.runtime.touch.listen(state.ana_menu, on_button);
    state.button_secenekler_ses.listen(on_button);
    state.button_secenekler_muzik.listen(on_button);

    // These two listeners belong to the runtime and not to an object of the screen, so their ids
    // are kept for removing them later.
    state.collision_listener = visit.runtime.physics.collision_listeners.add(
        [&visit](const platform::Collision& collision) { carpisma_olunca(visit, collision); });
    state.touch_listener = visit.runtime.touch.screen_listeners.add(
        [&visit](const TouchEvent& event) { sepet_hareket(visit, event); });
}

}  // namespace

void BolumEkrani::create(const platform::Group& view) {
    platform::Runtime& runtime = visit_.runtime;
    follow_music_setting(visit_);
    shell::mend_highest_unlocked_level(runtime.variables);
    runtime.console.print(
        "son level numarası.." +
        platform::format_number(shell::highest_unlocked_level(runtime.variables)));
    build_layout(visit_, view);
    // Physics already runs during the fade, but the ground, the walls and the basket get their
    // bodies only in show.
    runtime.physics.start();
    apply_gravity(visit_);
    runtime.console.print("create");
}

void BolumEkrani::show(const platform::Group& /*view*/, platform::Phase phase) {
    // Acting on any other phase as well would start a second egg timer and add the bodies and
    // listeners twice.
    if (phase == platform::Phase::did) {
        start_laying(visit_);
        start_title_fade(visit_);
        add_bodies(visit_);
        // Touches and collisions are connected last, when the basket, the ground and the walls
        // have their bodies.
        connect_play(visit_);
    }
}

void BolumEkrani::destroy() {
    using shell::screens::fade_time;
    platform::Runtime& runtime = visit_.runtime;
    const BolumDurumu& state = visit_.bolum_durumu;

    runtime.console.print(std::to_string(state.yumurta.size()));
    disconnect_play(visit_);
    stop_music(visit_);
    runtime.console.print("oyun sonu geldi");
    // This rests on the points alone: once the target has been reached, lives lost afterwards do
    // not send the player back to level select.
    if (state.completed()) {
        runtime.scenes.go_to(state.yeni_bolum_adi, platform::Effect::fade, fade_time);
        runtime.console.print(state.yeni_bolum_adi + "bölüm çağrıldı");
    } else {
        runtime.scenes.go_to(shell::screens::levelselect, platform::Effect::fade, fade_time);
    }
}

// The screen keeps references to all three arguments, so they must outlive it. The rows of
// bolum_tablosu do, as that table is static.
std::unique_ptr<BolumEkrani> bolum_ekrani(platform::Runtime& runtime, const shell::Sounds& sounds,
                                          const LevelRow& row) {
    return std::make_unique<BolumEkrani>(runtime, sounds, row);
}

}  // namespace level
