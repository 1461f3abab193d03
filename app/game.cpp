/*
 * Registers a builder for each screen under its name, so that a scene can be built whenever the
 * game goes to that name.
 */
#include "app/game.hpp"

#include "level/screen.hpp"
#include "level/table.hpp"
#include "shell/config.hpp"
#include "shell/giris.hpp"
#include "shell/levelselect.hpp"
#include "shell/main.hpp"
#include "shell/menu.hpp"
#include "shell/screen_names.hpp"
#include "shell/yardim.hpp"

namespace app {

// The builders keep `this`, so the Game has to stay at the address where it was constructed.
Game::Game(const platform::Devices& devices) : runtime_(shell::config, devices) {
    namespace screens = shell::screens;
    platform::Scenes& scenes = runtime_.scenes;

    scenes.define(screens::giris, [this] { return shell::giris(runtime_, sounds_); });
    scenes.define(screens::menu, [this] { return shell::menu(runtime_); });
    scenes.define(screens::yardim, [this] { return shell::yardim(runtime_); });
    scenes.define(screens::levelselect, [this] { return shell::levelselect(runtime_); });
    // Each builder holds a reference to its row, so the table has to outlive this loop.
    for (const level::LevelRow& row : level::bolum_tablosu()) {
        scenes.define(screens::level(row.bolum_ayarlari.bolum_adi),
                      [this, &row] { return level::bolum_ekrani(runtime_, sounds_, row); });
    }

    // Comes last, so that the screen names are defined before the game heads for one.
    shell::main(runtime_);
}

}  // namespace app
