#include "shell/sounds.hpp"

#include "shell/secenekler.hpp"

namespace shell {

Sounds load_sounds(platform::Audio& audio) {
    return {
        .fon_muzigi = audio.load("fon_muzigi.mp3"),
        .kirildi_sesi = audio.load("kirildi.wav"),
        .bonus_sesi = audio.load("bonus.wav"),
        .oyun_bitti_sesi = audio.load("game_over.wav"),
        .level_bitti_sesi = audio.load("level_complate.wav"),
        .kirik_yumurta_sesi = audio.load("kirik_yumurta.wav"),
    };
}

void play_effect(platform::Runtime& runtime, platform::SoundId effect) {
    // Stricter than the switch, which also shows a state that is no number as on.
    if (runtime.variables.number(secenekler::ses_durumu) == secenekler::on) {
        runtime.audio.play(effect);
    }
}

}  // namespace shell
