/*
 * Runs the main menu, from its pictures to what each press does. The constructor mends the stored
 * level, `create` shows the banner, `show` puts in the pictures and `destroy` hides the banner
 * again. All buttons and both switches share one listener, which tells them apart by object name,
 * so a name given in `add_buttons` must match the one tested in `on_touch`.
 */
#include "shell/menu.hpp"

#include "shell/ads.hpp"
#include "shell/build_settings.hpp"
#include "shell/config.hpp"
#include "shell/scenery.hpp"
#include "shell/screen_names.hpp"
#include "shell/switches.hpp"

namespace shell {
namespace {

constexpr platform::Size switch_size{60, 60};

/// The buttons stand in four rows, counted from 0, on either side of the middle.
constexpr platform::Point place(int row, double from_middle = 0) {
    // `place(1, -50)` is 50 to the left of the middle at y 350; the last row, 3, is at y 550.
    return {centre.x + from_middle, 250.0 + 100 * row};
}

std::string store_page() {
    return std::string(build_settings::store_address) +
           "/store/apps/details?id=" + std::string(build_settings::package_id);
}

class Menu final : public platform::Screen {
public:
    explicit Menu(platform::Runtime& runtime) : runtime_(runtime) {
        mend_highest_unlocked_level(runtime_.variables);
    }

    void create(const platform::Group& /*view*/) override {
        runtime_.console.print("create");
        show_menu_banner(*runtime_.banner);
    }

    void show(const platform::Group& view, platform::Phase phase) override {
        // Builds in one phase only, since a second pass would add every picture and listener
        // again.
        if (phase == platform::Phase::will) {
            add_backdrop(view);
            add_logo(view);
            add_buttons(view);
        }
    }

    void destroy() override { runtime_.banner->hide(); }

private:
    void add_buttons(const platform::Group& view) {
        // Captures `this` by value because copies of it stay with the buttons after this method
        // returns. `add_button` below may capture by reference, as it is used only here.
        const auto listener = [this](const platform::TouchEvent& event) { on_touch(event); };
        const auto add_button = [&](const std::string& name, platform::Point position) {
            platform::Image button = view.add_image(name, name + ".png", position);
            runtime_.touch.listen(button, listener);
            // Handed back so that the caller can still change the picture, as is done to dim the
            // trophy.
            return button;
        };

        add_button("button_play", place(0));
        // The switches need the view for their pictures, so the members stay empty until this
        // point.
        sound_ = Switch(runtime_, sound_switch, view, {place(1, -50), switch_size});
        music_ = Switch(runtime_, music_switch, view, {place(1, 50), switch_size});
        sound_.listen(listener);
        music_.listen(listener);
        add_button("button_yardim", place(2, -100));                       // Help.
        add_button("button_yildiz", place(2));                             // Star.
        add_button("button_kupa", place(2, 100)).set_alpha(dimmed_alpha);  // Trophy: does nothing.
        add_button("button_cikis", place(3));                              // Exit.
    }

    void on_touch(const platform::TouchEvent& event) {
        // One touch brings several phases. Acting on `began` alone makes a press count once;
        // otherwise a switch would flip again when the finger lifts.
        if (event.phase != platform::TouchPhase::began) {
            return;
        }
        // Taken before any action, since leaving the menu or flipping a switch removes the touched
        // object.
        const std::string name = event.target.name();
        if (name == "button_play") {
            leave_for(screens::levelselect);
        } else if (name == "button_yardim") {
            leave_for(screens::yardim);
        } else if (name == sound_switch.object_name) {
            flip(sound_);
        } else if (name == music_switch.object_name) {
            flip(music_);
        } else if (name == "button_yildiz") {
            runtime_.system.open_url(store_page());
        } else if (name == "button_cikis" && runtime_.system.platform_name() == "Android") {
            // On other platforms the button is shown but a press has no effect.
            runtime_.system.request_exit();
        }
    }

    void leave_for(std::string_view screen) {
        runtime_.scenes.remove(screens::menu);
        runtime_.scenes.go_to(screen, platform::Effect::fade, screens::fade_time);
    }

    void flip(Switch& pressed) {
        // The flip comes first, because the file is written from what the store holds.
        pressed.flip();
        secenekleri_yaz(runtime_, SavedFrom::menu);
    }

    platform::Runtime& runtime_;
    Switch sound_;
    Switch music_;
};

}  // namespace

std::unique_ptr<platform::Screen> menu(platform::Runtime& runtime) {
    return std::make_unique<Menu>(runtime);
}

}  // namespace shell
