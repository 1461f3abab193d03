/*
 * Drives two screens built from one probe class through changes and checks the order of their
 * life-cycle calls, the opacities while they fade and that touches are held back meanwhile. The
 * probe prints every call to the console, which the tests read as a log. Its `destroy` requests
 * the second screen, so removing the first is enough to start the next change. The fixture has
 * already requested "first" and run one frame, so a test begins with that fade under way.
 */
#include <gmock/gmock.h>

#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

using platform::Effect;
using platform::Group;
using platform::Phase;

/// Prints its life cycle, shows a logo, and from its `destroy` asks for the screen "next".
class Probe final : public platform::Screen {
public:
    explicit Probe(platform::Runtime& runtime) : runtime_(runtime) {}

    void create(const Group& view) override {
        runtime_.console.print("create");
        view.add_image("logo", "logo.png", {180, 100});
    }
    void show(const Group& /*view*/, Phase phase) override { report("show", phase); }
    void hide(Phase phase) override { report("hide", phase); }
    void destroy() override {
        // The request comes before the print, yet the log expected below has "destroy" ahead of
        // the next "create": asking for a screen from inside `destroy` must not build it on the
        // spot.
        runtime_.scenes.go_to("next", Effect::cross_fade, 400ms);
        runtime_.console.print("destroy");
    }

private:
    void report(const std::string& event, Phase phase) {
        runtime_.console.print(event + (phase == Phase::will ? " will" : " did"));
    }

    platform::Runtime& runtime_;
};

struct Screens : testing::Test, PlatformRig {
    platform::Scenes& scenes = runtime().scenes;

    Screens() {
        for (const char* name : {"first", "next"}) {
            scenes.define(name, [this] { return std::make_unique<Probe>(runtime()); });
        }
        scenes.go_to("first", Effect::fade, 400ms);
        run(one_frame);
    }

    std::pair<double, double> opacities_after(platform::Duration time) {
        run(time);
        // Drawing gives both layers of a change: the screen that goes and the one that comes.
        const platform::Frame& frame = runtime().draw();
        return {frame.leaving.opacity, frame.screen.opacity};
    }
};

TEST_F(Screens, GoThroughTheirLifeCycleAndMayBeRemovedFromATimer) {
    EXPECT_EQ(console.take(), (Lines{"create", "show will"}));
    EXPECT_EQ(run_to("first"), 400ms);
    EXPECT_EQ(console.take(), Lines{"show did"});

    const platform::Object old_logo = find("logo");
    scenes.remove("next");  // Not built, so nothing happens.
    // The timer is due after 10 ms, within the single frame run below, so the removal happens in
    // the middle of a frame and the whole handover has to fit into that frame.
    runtime().timers.start(10ms, 1, [&] { scenes.remove("first"); });
    run(one_frame);
    EXPECT_EQ(console.take(), (Lines{"hide will", "hide did", "destroy", "create", "show will"}));
    // The handle outlives its screen and must report that its object is gone, although the new
    // screen has a logo of the same name.
    EXPECT_FALSE(old_logo.exists());
    EXPECT_EQ(screen(), "next");
}

TEST_F(Screens, FadeThroughTheBackgroundOrCrossFadeOverTheOldLook) {
    // A fade spends its first 200 ms on the leaving layer and the other 200 ms on the new one. At
    // 100 ms the old one is half gone; at 300 ms the new one is half there.
    EXPECT_EQ(opacities_after(100ms), std::pair(0.5, 0.0));
    EXPECT_EQ(opacities_after(200ms), std::pair(0.0, 0.5));
    run_to("first");

    scenes.remove("first");
    // In a cross fade the old look stays at full opacity below while the new one rises: 100 of 400
    // ms give 0.25. The extra frame lets the change begin.
    EXPECT_EQ(opacities_after(one_frame + 100ms), std::pair(1.0, 0.25));
    EXPECT_EQ(runtime().draw().leaving.items.size(), 1);
    run_to("next");
    EXPECT_EQ(runtime().draw().leaving.items.size(), 0);
}

TEST_F(Screens, GetNoTouchDuringAFade) {
    int touches = 0;
    runtime().touch.listen(find("logo"), [&](const auto&) { ++touches; });
    runtime().touch.screen_listeners.add([&](const auto&) { ++touches; });
    // Nothing else in the loop lets time pass, so it ends only because `tap` does.
    while (scenes.changing()) {
        tap({180, 100});
    }
    EXPECT_EQ(touches, 0);
    tap({180, 100});
    // One tap is two events, its begin and its end, and both reach the logo's listener and the
    // screen's.
    EXPECT_EQ(touches, 4);
}

}  // namespace
}  // namespace testing_support
