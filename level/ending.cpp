/*
 * Plays out the end of a level on a timer whose ticks are counted in `bekleme`: the first tick
 * stops play, and the last one unlocks the next level, if this one was won, and removes the
 * screen. The result is looked up at both ticks, first for the sound and then for the unlocking.
 * The blinking of the level-complete pictures runs on a timer of its own.
 */
#include "level/ending.hpp"

#include "platform/numbers.hpp"
#include "shell/screen_names.hpp"
#include "shell/secenekler.hpp"

namespace level {
namespace {

using namespace std::chrono_literals;

constexpr auto tick_time = 500ms;
constexpr int first_tick = 1;
constexpr int last_tick = 8;
constexpr auto blink_time = 200ms;
constexpr int blink_count = 10;

void stop_play(Visit& visit) {
    visit.runtime.physics.stop();
    disconnect_play(visit);
    visit.bolum_durumu.ana_menu.set_visible(false);
    // The collision listener is already gone, so no late catch can turn a lost level into a won
    // one after its sound was chosen.
    shell::play_effect(visit.runtime, visit.bolum_durumu.completed()
                                          ? visit.sounds.level_bitti_sesi
                                          : visit.sounds.oyun_bitti_sesi);
}

void unlock_next_level(Visit& visit) {
    platform::Runtime& runtime = visit.runtime;
    const int son_level_kontrol = visit.bolum_ayarlari.bolum_adi + 1;  // The next level.
    // The highest level unlocked so far.
    const double son_level_numarasi = shell::highest_unlocked_level(runtime.variables);
    runtime.console.print("level tamamlandı fonksiyonu çalıştı.");
    runtime.console.print("son level kontrol" + std::to_string(son_level_kontrol));
    runtime.console.print("son level numarası" + platform::format_number(son_level_numarasi));

    // Only progress is saved. Replaying level 3 with 10 unlocked gives 4, which is not above 10,
    // and the last level gives level_count + 1, which the second test rejects.
    if (son_level_kontrol > son_level_numarasi && son_level_kontrol <= level_count) {
        runtime.variables.set(shell::secenekler::son_level_numarasi,
                              static_cast<double>(son_level_kontrol));
        shell::report_saved_level(runtime.console, son_level_kontrol);
        // Comes after the variable is set, since the writer is handed only the runtime and has to
        // find the new level there.
        shell::secenekleri_yaz(runtime, shell::SavedFrom::level);
    }
}

void leave(Visit& visit) {
    if (visit.bolum_durumu.completed()) {
        unlock_next_level(visit);
    }
    // Noted before the removal, so that whatever the removal sets off can already read where to go
    // next.
    visit.bolum_durumu.yeni_bolum_adi = visit.row.sonraki_ekran;
    visit.runtime.scenes.remove(shell::screens::level(visit.bolum_ayarlari.bolum_adi));
}

/// End the game: one tick of the sequence.
void oyunu_bitir(Visit& visit) {
    // The counter matches the firing of the timer: 1 after 0.5 s, 2 after 1 s, and 8 after 4 s,
    // where it stays.
    int& tick = visit.bolum_durumu.bekleme;
    if (tick == first_tick) {
        stop_play(visit);
    }
    if (tick == last_tick) {
        leave(visit);
    } else {
        ++tick;
    }
}

/// The level's end: one step of the blink.
void level_sonu(const BolumDurumu& state) {
    // Both pictures are set from the first one's state, so just one is visible after each step.
    // The blink starts with the first, and its 10 steps, being even in number, end with the first
    // as well.
    const bool first_was_shown = state.level_tamam_1.visible();
    state.level_tamam_1.set_visible(!first_was_shown);
    state.level_tamam_2.set_visible(first_was_shown);
}

}  // namespace

void bitis_dizisi(Visit& visit) {
    BolumDurumu& state = visit.bolum_durumu;
    const bool already_started = state.bekleme >= first_tick;
    // A second request, such as the menu button pressed during the ending, would start another
    // timer on the same counter and hurry the sequence.
    if (already_started) {
        return;
    }
    visit.runtime.timers.cancel(state.yumurta_dus);
    state.bekleme = first_tick;
    // The callback refers to `visit`, which therefore has to live until the timer has finished or
    // is cancelled.
    visit.runtime.timers.start(tick_time, last_tick, [&visit] { oyunu_bitir(visit); });
}

void start_blink(Visit& visit) {
    BolumDurumu& state = visit.bolum_durumu;
    state.level_tamam_1.set_visible(true);
    // The callback refers to the state, so the handle is kept for cancelling a blink that would
    // outlast it.
    state.level_gecti_bildir =
        visit.runtime.timers.start(blink_time, blink_count, [&state] { level_sonu(state); });
}

void disconnect_play(Visit& visit) {
    visit.runtime.physics.collision_listeners.remove(visit.bolum_durumu.collision_listener);
    visit.runtime.touch.screen_listeners.remove(visit.bolum_durumu.touch_listener);
}

}  // namespace level
