#pragma once

#include <gmock/gmock.h>

#include "level/eggs.hpp"
#include "level/screen.hpp"
#include "shell/screen_names.hpp"
#include "tests/support/driver.hpp"

namespace testing_support {

// Picture indexes of the levels with two rows of chickens.
inline constexpr int plain = 1;
inline constexpr int golden = 3;
inline constexpr int broken = 4;

inline constexpr platform::Point menu_button{335, 250};
inline constexpr platform::Point sound_button{335, 310};
inline constexpr platform::Point music_button{335, 370};
inline constexpr std::string_view music_starts = "fon_muzigi.mp3 on 1, loops -1, fade 5000";

/// The real game at the moment when play starts in a level.
class LevelRig : public GameRig {
public:
    explicit LevelRig(int level, std::string_view settings = "1\n1\n30") : GameRig(settings) {
        run_to("menu");
        console.take();
        runtime().scenes.go_to(shell::screens::level(level), platform::Effect::fade, 333ms);
        run_to(shell::screens::level(level));
    }

    level::Visit& visit() {
        return dynamic_cast<level::BolumEkrani&>(*runtime().scenes.current()).visit();
    }
    level::BolumDurumu& state() { return visit().bolum_durumu; }
    double basket_x() { return state().sepet.position().x; }
};

/// A level whose title has faded and whose chickens lay only when the test says so. The console
/// and the sound record are empty.
class QuietLevel : public LevelRig {
public:
    explicit QuietLevel(int level, std::string_view settings = "1\n1\n30")
        : LevelRig(level, settings) {
        runtime().timers.cancel(state().yumurta_dus);
        run(3s);
        forget();
    }

    void forget() {
        console.take();
        audio.take();
    }

    /// Has an egg laid at this x, at the height of the second row of chickens.
    platform::Object lay(int picture_index, double x) {
        state().yumurta_x2 = {x};
        dice.load({picture_index, 2, 1});
        level::yumurta_olustur(visit());
        console.take();
        return state().yumurta.back();
    }

    /// Lets an egg fall into the basket, or beside it, and runs to the frame in which it lands.
    void catch_egg(int picture_index) { wait_for(lay(picture_index, basket_x())); }
    void miss_egg(int picture_index) { wait_for(lay(picture_index, 300)); }

    void wait_for(const platform::Object& egg) {
        run_until([&] { return !egg.exists(); });
    }

    void set_score(int score) { state().puan.set_text(std::to_string(score)); }
    void set_lives(int lives) { state().can.set_text(std::to_string(lives)); }
    int score() { return state().puan.value(); }
    int lives() { return state().can.value(); }
};

}  // namespace testing_support
