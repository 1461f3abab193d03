/*
 * Shows the help picture over the backdrop, with one button that leads back to the menu. create()
 * turns the banner on and destroy() hides it, so the two belong together. In between, show()
 * places the pictures and ties the button to on_back(), which leaves the screen.
 */
#include "shell/yardim.hpp"

#include "shell/ads.hpp"
#include "shell/config.hpp"
#include "shell/scenery.hpp"
#include "shell/screen_names.hpp"

namespace shell {
namespace {

class Yardim final : public platform::Screen {
public:
    explicit Yardim(platform::Runtime& runtime) : runtime_(runtime) {}

    void create(const platform::Group& /*view*/) override {
        runtime_.console.print("create");
        show_help_banner(*runtime_.banner);
    }

    void show(const platform::Group& view, platform::Phase phase) override {
        // The pictures and the listener belong to this one phase; adding them in another as well
        // would double them.
        if (phase != platform::Phase::will) {
            return;
        }
        add_backdrop(view);
        view.add_image("yardim_resim", "yardim.png", {centre.x, centre.y + 20});
        add_logo(view);
        const platform::Image back = view.add_image("button_play", "ana_menu.png", {centre.x, 565});
        runtime_.touch.listen(back, [this](const platform::TouchEvent& event) { on_back(event); });
    }

    void destroy() override { runtime_.banner->hide(); }

private:
    void on_back(const platform::TouchEvent& event) {
        // The press itself acts, so the lift that follows does nothing here.
        if (event.phase == platform::TouchPhase::began) {
            runtime_.scenes.remove(screens::yardim);
            runtime_.scenes.go_to(screens::menu, platform::Effect::fade, screens::fade_time);
        }
    }

    platform::Runtime& runtime_;
};

}  // namespace

std::unique_ptr<platform::Screen> yardim(platform::Runtime& runtime) {
    return std::make_unique<Yardim>(runtime);
}

}  // namespace shell
