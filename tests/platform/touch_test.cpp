/*
 * Sends touches and wheel turns through the runtime and checks who receives them: objects, the
 * screen, buttons and a scrolling list. The list tests share a fixture with two buttons inside a
 * scroll view, where a press may turn into a scroll and must then no longer count for the button.
 * Moves only take on a speed when frames run between them, so `drag` runs a frame after each move.
 */
#include <gmock/gmock.h>

#include "platform/button.hpp"
#include "platform/scroll_view.hpp"
#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

using platform::TouchEvent;
using platform::TouchPhase;

TEST(Touch, GoesToTheTouchedObjectAndThenToTheScreenWhoMayBothRemoveThemselves) {
    PlatformRig rig;
    platform::Touch& touch = rig.runtime().touch;
    Lines log;
    const auto object = rig.stage().add_image("object", "ana_menu.png", {100, 100});
    // It lies on top of the object but nobody listens to it, so touches have to pass through.
    rig.stage().add_image("deaf cover", "logo.png", {100, 100});
    touch.listen(object, [&](const TouchEvent& event) {
        log.push_back(event.target.name());
        event.target.remove();
    });

    object.set_visible(false);
    // A hidden object takes no touch. The tap at x 131 also misses, because the picture is 60
    // units wide and ends at x 130.
    rig.tap({100, 100});
    object.set_visible(true);
    rig.tap({131, 100});
    EXPECT_EQ(log, Lines{});

    platform::ListenerId once{};
    // The id is declared beforehand so that the callback can name itself when it removes itself.
    once = touch.screen_listeners.add([&](const TouchEvent&) {
        touch.screen_listeners.remove(once);
        log.emplace_back("screen");
    });
    rig.tap({129, 100});
    // A tap brings two events, but both listeners are gone after the first, so each logs once.
    EXPECT_EQ(log, (Lines{"object", "screen"}));
}

/// A window from y 100 to 500 onto 1000 units of content, with a button that its edge cuts.
struct List : testing::Test, PlatformRig {
    platform::Group content = add_scroll_view(runtime(), stage(), {{150, 300}, {300, 400}}, 1000);
    int presses = 0;

    List() {
        // Positions are relative to the content: unscrolled, the buttons appear at y 200 and y
        // 500, and the window's lower edge at 500 halves the second.
        for (const double y : {100, 400}) {
            add_button(runtime().touch, content,
                       {.id = "button",
                        .normal_picture = "ses_var.png",
                        .pressed_picture = "ses_yok.png",
                        .position = {100, y},
                        .on_event = [this](const TouchEvent& event) {
                            presses += event.phase == TouchPhase::ended ? 1 : 0;
                        }});
        }
    }

    // Unscrolled content sits at y -200, half the window's height above its centre. Scrolling down
    // moves it further up, so the offset grows from 0.
    double offset() const { return -200 - content.position().y; }

    /// Puts the finger down and moves it at an even pace.
    void drag(double from_y, double to_y, int frames) {
        press({100, from_y});
        for (int frame = 1; frame <= frames; ++frame) {
            move({100, from_y + (to_y - from_y) * frame / frames});
            run(one_frame);
        }
    }
};

TEST_F(List, AButtonEndsOnlyATouchThatBeganAndEndedOnItWithoutScrolling) {
    // The scroll comes last because it moves the buttons at which the other cases aim. It begins
    // and ends on the first button, so only the distance of 25 units can turn it into a scroll,
    // while the shaky tap's 6 units must not.
    const struct {
        const char* what;
        platform::Point from;
        platform::Point to;
        int presses;
    } cases[] = {
        {"a shaky tap", {100, 200}, {104, 206}, 1},
        {"a tap at the very edge", {70.5, 200}, {70.5, 200}, 1},
        {"begun beside it", {200, 200}, {100, 200}, 0},
        {"lifted beside it", {100, 200}, {200, 200}, 0},
        {"the part within the window", {100, 490}, {100, 490}, 1},
        {"the part that is clipped", {100, 510}, {100, 510}, 0},
        {"a scroll", {100, 220}, {100, 195}, 0},
    };
    for (const auto& each : cases) {
        press(each.from);
        move(each.to);
        lift(each.to);
        run(one_frame);
        EXPECT_EQ(std::exchange(presses, 0), each.presses) << each.what;
        EXPECT_FALSE(sees("ses_yok.png")) << each.what;
    }
    press({100, 180});
    run(one_frame);
    EXPECT_TRUE(sees("ses_yok.png"));
}

TEST_F(List, FollowsADragAndStaysWhereAPausedFingerLeavesIt) {
    // The drag starts at y 450, between the two buttons. Resting for 500 ms before lifting uses up
    // the speed, so the content stays at exactly 200 and no timer keeps running. The first button
    // has then left the window and the second has moved to y 300.
    drag(450, 250, 10);
    run(500ms);
    lift({100, 250});
    run(1s);
    EXPECT_EQ(offset(), 200);
    EXPECT_THAT(seen(), testing::ElementsAre("ses_var.png 100,300 60x60"));
    EXPECT_EQ(runtime().timers.count(), 0);
}

TEST_F(List, FliesOnAfterAFlickUntilATouchThatPressesNothingStopsIt) {
    drag(400, 300, 5);
    lift({100, 300});
    run(200ms);
    const double caught_at = offset();
    // The finger itself moved the content by 100 units; the rest comes from flying on.
    EXPECT_GT(caught_at, 160);

    // The second button stands at 500 less the offset. The touch hits it but is spent on stopping
    // the list, so no press is counted.
    tap({100, 500 - caught_at});  // On the second button.
    run(1s);
    EXPECT_EQ(offset(), caught_at);
    EXPECT_EQ(presses, 0);
}

TEST_F(List, ScrollsByTheWheelButNotPastItsEnds) {
    const auto offset_after = [&](double notches) {
        runtime().post(platform::WheelInput{{100, 200}, notches});
        run(3s);
        return offset();
    };
    // A notch is worth about 60 units. The far end is 1000 units of content less the window's 400,
    // which makes 600.
    EXPECT_NEAR(offset_after(2), 120, 5);
    EXPECT_EQ(offset_after(50), 600);
    EXPECT_EQ(offset_after(-50), 0);
}

}  // namespace
}  // namespace testing_support
