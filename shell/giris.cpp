/*
 * Shows the splash picture for three ticks of a timer and then fades to the menu. The factory
 * first fills `sounds` and the variable store, and only then makes the screen, so both are ready
 * before the splash can lead anywhere.
 */
#include "shell/giris.hpp"

#include "shell/config.hpp"
#include "shell/screen_names.hpp"
#include "shell/secenekler.hpp"

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr platform::Color white{1, 1, 1};
constexpr auto tick_time = 1000ms;
constexpr int ticks_shown = 3;
constexpr auto fade_to_menu = 500ms;

class Giris final : public platform::Screen {
public:
    explicit Giris(platform::Runtime& runtime) : runtime_(runtime) {}

    void show(const platform::Group& view, platform::Phase phase) override {
        // `show` is called for `will` too; without this test the picture and the countdown could
        // be set up twice.
        if (phase != platform::Phase::did) {
            return;
        }
        runtime_.display.background = white;
        view.add_image("giris_arka_plan", "qv_logo.png", centre);
        geri_sayim_ = runtime_.timers.start(tick_time, ticks_shown, [this] { tick(); });
    }

private:
    void tick() {
        // Ticks come at 1000, 2000 and 3000 ms; the first two only count, and the third leaves.
        if (++ticks_ == ticks_shown) {
            // The callback holds `this`, so the timer is ended before the screen is removed.
            runtime_.timers.cancel(geri_sayim_);
            runtime_.scenes.remove(screens::giris);
            runtime_.scenes.go_to(screens::menu, platform::Effect::fade, fade_to_menu);
        }
    }

    platform::Runtime& runtime_;
    platform::TimerId geri_sayim_{};  // The countdown.
    int ticks_ = 0;
};

}  // namespace

std::unique_ptr<platform::Screen> giris(platform::Runtime& runtime, Sounds& sounds) {
    sounds = load_sounds(runtime.audio);
    secenekleri_oku(runtime);
    return std::make_unique<Giris>(runtime);
}

}  // namespace shell
