#pragma once

#include <string>
#include <vector>

#include "level/counter.hpp"
#include "level/table.hpp"
#include "platform/runtime.hpp"
#include "shell/sounds.hpp"
#include "shell/switches.hpp"

namespace level {

/// Basket size.
enum class SepetDurumu {
    kucuk,  ///< Small.
    buyuk,  ///< Big.
};

/// Level state.
struct BolumDurumu {
    platform::Group menu_grubu;  ///< The one group that holds everything on the screen.

    // The playfield.
    platform::Image sepet;                          ///< The basket. The bonus may replace it.
    SepetDurumu sepet_durumu = SepetDurumu::kucuk;  ///< The basket's size.
    platform::Object zemin;                         ///< The ground.
    platform::Object zemin_sol;                     ///< The left wall.
    platform::Object zemin_sag;                     ///< The right wall.

    // The eggs.
    std::vector<double> yumurta_x;                 ///< Where the first row of chickens lays.
    std::vector<double> yumurta_x2;                ///< Where the second row lays.
    std::vector<platform::Image> yumurta;          ///< Every egg laid, gone or not.
    int no = 1;                                    ///< The serial number of the next egg.
    platform::TimerId yumurta_dus{};               ///< The egg timer.
    std::vector<platform::Image> kirilan_yumurta;  ///< Every ground mark made, gone or not.
    int kirilan_yumurta_no = 0;                    ///< The number of the latest ground mark.

    // The score and the lives.
    Counter puan;                 ///< The score.
    platform::Object puan_cizgi;  ///< The progress line.
    double cizgi_boyu = 0;        ///< The x of the progress line's right end.
    int level_tamalandi = 0;      ///< The points scored at or past the target.
    Counter can;                  ///< The lives. They may fall below 0.
    platform::Text altin_yazi;    ///< The message of the latest bonus.

    // The title.
    platform::Text bolum_adi_goster;      ///< The level's title.
    platform::Text bolum_adi_goster_ack;  ///< The line below it, with the target.
    platform::Image bilgi;                ///< The information picture, if the level has one.
    int level_yazi_sil_say = 1;           ///< The coming tick of the title fade.

    // The controls.
    platform::Image ana_menu;               ///< The menu button.
    shell::Switch button_secenekler_ses;    ///< The sound switch.
    shell::Switch button_secenekler_muzik;  ///< The music switch.
    platform::Channel fon_muzigi_2{};       ///< The channel of the background music.
    platform::ListenerId collision_listener{};
    platform::ListenerId touch_listener{};

    // The ending.
    platform::Image level_tamam_1;           ///< The first level-complete picture.
    platform::Image level_tamam_2;           ///< The second, which blinks with the first.
    platform::TimerId level_gecti_bildir{};  ///< The timer of that blink.
    int bekleme = 0;                         ///< The ending's coming tick; 0 until it starts.
    std::string yeni_bolum_adi;              ///< The screen that follows, if the level is won.

    bool completed() const { return level_tamalandi >= 1; }
};

/// One visit to a level: all that the rules work on. Timers and listeners refer to it, and all of
/// them have ended by the time that the screen, which owns it, is removed.
struct Visit {
    platform::Runtime& runtime;
    const shell::Sounds& sounds;
    const LevelRow& row;
    BolumAyarlari bolum_ayarlari = row.bolum_ayarlari;  ///< The level parameters.
    BolumDurumu bolum_durumu{};                         ///< The level state.
};

}  // namespace level
