#pragma once

#include "platform/runtime.hpp"

namespace shell {

/// The sounds that the screens share. The splash loads them, once for the whole run.
struct Sounds {
    platform::SoundId fon_muzigi{};          ///< The background music.
    platform::SoundId kirildi_sesi{};        ///< An egg breaks on the ground.
    platform::SoundId bonus_sesi{};          ///< A golden egg is caught.
    platform::SoundId oyun_bitti_sesi{};     ///< Game over.
    platform::SoundId level_bitti_sesi{};    ///< Level complete.
    platform::SoundId kirik_yumurta_sesi{};  ///< A broken egg is caught.
};

Sounds load_sounds(platform::Audio& audio);

/// Plays a sound effect once, if effects are on at this moment.
void play_effect(platform::Runtime& runtime, platform::SoundId effect);

}  // namespace shell
