/*
 * Plays the background music while the music switch is on. The channel that play returns is kept
 * in the level state and doubles as the sign that this visit's music is playing, so a second stop
 * in a row does nothing.
 */
#include "level/music.hpp"

namespace level {
namespace {

using namespace std::chrono_literals;

/// How the music is played.
constexpr platform::PlayOptions muzik_options{
    .channel = platform::Channel{1},
    .loops = platform::PlayOptions::forever,
    .fade_in = 5000ms,
};

}  // namespace

void follow_music_setting(Visit& visit) {
    if (shell::is_on(visit.runtime.variables, shell::music_switch)) {
        visit.bolum_durumu.fon_muzigi_2 =
            visit.runtime.audio.play(visit.sounds.fon_muzigi, muzik_options);
    } else {
        stop_music(visit);
    }
}

void stop_music(Visit& visit) {
    platform::Channel& channel = visit.bolum_durumu.fon_muzigi_2;
    if (channel != platform::Channel{}) {
        visit.runtime.audio.stop(channel);
        channel = {};
    }
}

}  // namespace level
