/*
 * Shows the levels as a scrolling grid of buttons and opens the one that is chosen. Each visit
 * reads the settings file into the variable store first and takes the highest unlocked level from
 * there, which decides the buttons that are enabled and those that are dimmed. A button's id names
 * both its picture and the screen that it opens, so the three must stay in step.
 */
#include "shell/levelselect.hpp"

#include "platform/button.hpp"
#include "platform/numbers.hpp"
#include "platform/scroll_view.hpp"
#include "shell/ads.hpp"
#include "shell/config.hpp"
#include "shell/mydata.hpp"
#include "shell/scenery.hpp"
#include "shell/screen_names.hpp"
#include "shell/secenekler.hpp"

namespace shell {
namespace {

constexpr platform::Rect list_window{centre, {300, 400}};
constexpr platform::Size button_size{70, 70};
constexpr int buttons_per_row = 3;
constexpr double margin_below_last_row = 15;

/// A level button's centre within the list.
constexpr platform::Point grid_position(int level) {
    // Levels count from 1, columns and rows from 0. Level 5 gives column 1 and row 1, and so the
    // point (154, 200).
    const int column = (level - 1) % buttons_per_row;
    const int row = (level - 1) / buttons_per_row;
    return {64.0 + 90 * column, 100.0 + 100 * row};
}

// Follows from the number of levels: level 30 stands in row 9 at y 1000, and half a button and the
// margin make it 1000 + 35 + 15 = 1050.
constexpr double list_height =
    grid_position(mydata.maxLevels).y + button_size.height / 2 + margin_below_last_row;

// The buttons' listeners hold `this`, so the screen must live as long as its buttons can be
// touched.
class LevelSelect final : public platform::Screen {
public:
    explicit LevelSelect(platform::Runtime& runtime) : runtime_(runtime) {}

    void create(const platform::Group& view) override {
        show_menu_banner(*runtime_.banner);
        runtime_.console.print("level select ekranı çağrıldı ");
        // Must come before the level is taken from the store. With no file to read, the store is
        // left at 1 and only the first level is open.
        secenekleri_oku(runtime_);
        // The highest unlocked level.
        const double son_level_numarasi = highest_unlocked_level(runtime_.variables);
        runtime_.console.print("son gelen numara ..." +
                               platform::format_number(son_level_numarasi));

        add_backdrop(view);
        add_logo(view);
        const platform::Group list = add_scroll_view(runtime_, view, list_window, list_height);
        for (int level = 1; level <= mydata.maxLevels; ++level) {
            // A stored 7 opens levels 1 to 7; a value below 1 opens none, and one above the last
            // level opens them all.
            add_level_button(list, level, level <= son_level_numarasi);
        }
        add_back_button(view);
    }

    // The banner belongs to the runtime and not to this screen's view, so it has to be hidden by
    // hand.
    void destroy() override { runtime_.banner->hide(); }

private:
    void add_level_button(const platform::Group& list, int level, bool unlocked) {
        // Level 7 gives "L7" and the picture "level_resim/L7.png"; `on_level_button` later reads
        // the id back as the name of the screen to open.
        const std::string id = screens::level(level);
        const std::string picture = "level_resim/" + id + ".png";
        const platform::Object button =
            add_button(runtime_.touch, list,
                       {.id = id,
                        .normal_picture = picture,
                        .pressed_picture = picture,
                        .position = grid_position(level),
                        .size = button_size,
                        .enabled = unlocked,
                        .on_event = [this](const auto& event) { on_level_button(event); }});
        // The picture is the same for open and locked levels, so the alpha alone shows the
        // difference.
        button.set_alpha(unlocked ? 1 : dimmed_alpha);
    }

    void add_back_button(const platform::Group& view) {
        // Leaves out `.size` and `.enabled`, unlike the level buttons, and so takes their
        // defaults.
        add_button(runtime_.touch, view,
                   {.id = "button1",
                    .normal_picture = "ana_menu.png",
                    .pressed_picture = "ana_menu.png",
                    .position = {centre.x, screen_height - 50},
                    .on_event = [this](const auto& event) { on_back_button(event); }});
    }

    void on_level_button(const platform::TouchEvent& event) {
        // Acts only when the touch ends. If another object claims it first, this button hears
        // `cancelled` instead, and no level opens.
        if (event.phase != platform::TouchPhase::ended) {
            return;
        }
        const std::string level = event.target.name();  // While the button still exists.
        runtime_.scenes.remove(screens::levelselect);
        runtime_.console.print("ekran silindiiiiiiiiiiiiiiiiiiiii");
        runtime_.scenes.go_to(level, platform::Effect::cross_fade, screens::fade_time);
    }

    void on_back_button(const platform::TouchEvent& event) {
        if (event.phase == platform::TouchPhase::ended) {
            runtime_.scenes.remove(screens::levelselect);
            runtime_.scenes.go_to(screens::menu, platform::Effect::cross_fade, screens::fade_time);
        }
    }

    platform::Runtime& runtime_;
};

}  // namespace

std::unique_ptr<platform::Screen> levelselect(platform::Runtime& runtime) {
    return std::make_unique<LevelSelect>(runtime);
}

}  // namespace shell
