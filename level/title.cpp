/*
 * Fades the title, the line below it and the information picture together, in 100 ticks of 30 ms
 * that each take 0.01 off the alpha.
 */
#include "level/title.hpp"

namespace level {
namespace {

using namespace std::chrono_literals;

constexpr auto tick_time = 30ms;
constexpr int tick_count = 100;

void dim(const platform::Object& object) {
    object.set_alpha(object.alpha() - 1.0 / tick_count);
}

/// Erase the level's title: one tick of the fade.
void level_yazi_sil(BolumDurumu& state) {
    dim(state.bolum_adi_goster);
    dim(state.bolum_adi_goster_ack);
    dim(state.bilgi);
    // The count starts at 1, so it equals tick_count on the hundredth and last tick.
    if (state.level_yazi_sil_say == tick_count) {
        state.ana_menu.set_visible(true);
    } else {
        ++state.level_yazi_sil_say;
    }
}

}  // namespace

void start_title_fade(Visit& visit) {
    visit.runtime.timers.start(tick_time, tick_count,
                               [&visit] { level_yazi_sil(visit.bolum_durumu); });
}

}  // namespace level
