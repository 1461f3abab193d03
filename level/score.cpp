/*
 * Counts points and lives and decides when the level is won or lost. Both outcomes lead to
 * bitis_dizisi, and a level already won can still run out of lives while the last eggs fall.
 */
#include "level/score.hpp"

#include "level/ending.hpp"
#include "level/layout.hpp"
#include "platform/numbers.hpp"
#include "shell/config.hpp"

namespace level {
namespace {

constexpr int digits_of_line_end = 14;
// Eggs still in the air count for half a second more; one of them should not spoil the win.
constexpr int safe_lives_at_completion = 2;

void complete_level(Visit& visit) {
    BolumDurumu& state = visit.bolum_durumu;
    redraw_progress_line(state, progress_full_x);
    // A win on the last life raises it from 1 to 2, so one more lost egg leaves 1 and no game
    // over.
    if (state.can.value() < safe_lives_at_completion) {
        state.can.add(1);
    }
    start_blink(visit);
    bitis_dizisi(visit);
}

void game_over(Visit& visit) {
    BolumDurumu& state = visit.bolum_durumu;
    // The level may have been won before the lives ran out, and then the blink is still running.
    visit.runtime.timers.cancel(state.level_gecti_bildir);
    visit.runtime.console.print("oyun bitti");
    state.menu_grubu.add_image("oyun_bitti", "oyun_bitti.png", shell::centre);
    bitis_dizisi(visit);
}

}  // namespace

void puan_hesapla(Visit& visit) {
    BolumDurumu& state = visit.bolum_durumu;
    const int target = visit.bolum_ayarlari.level_tamamlama_sayisi;

    visit.runtime.console.print(state.puan.text());
    state.puan.add(1);
    // With a target of 10, each point adds (170 - 30) / 10 = 14. The division is in doubles, so
    // other targets keep their fraction.
    state.cizgi_boyu += (progress_full_x - progress_empty_x) / target;
    visit.runtime.console.print("çizgi boyu.." +
                                platform::format_number(state.cizgi_boyu, digits_of_line_end));

    if (state.puan.value() < target) {
        redraw_progress_line(state, state.cizgi_boyu);
    } else if (++state.level_tamalandi == 1) {
        complete_level(visit);
    }
}

void can_dusme(Visit& visit) {
    const Counter& lives = visit.bolum_durumu.can;
    lives.add(-1);
    visit.runtime.console.print("can düştü");
    if (lives.value() < 1) {
        game_over(visit);
    }
}

}  // namespace level
