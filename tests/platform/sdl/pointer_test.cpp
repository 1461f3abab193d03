/*
 * Feeds hand-made SDL events to the pointer and checks the touches it makes of them, in design
 * units. One pointer lives through a whole list of events, because whether an event counts depends
 * on what is already pressed. Events that yield no touch leave no trace in the result, so the
 * expected lists also prove what is ignored. Mouse events carry window pixels, while fingers carry
 * fractions of the window's size.
 */
#include "platform/sdl/pointer.hpp"

#include <gmock/gmock.h>

#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

using platform::Input;
using platform::TouchInput;
using enum platform::TouchPhase;

// `which` is the button here, and `mouse` is the device that SDL itself calls `which`. The state
// field stays 0 even for a press, so the translation has to go by the event type.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event event{};
    event.button = {type, 0, 0, mouse, which, 0, 1, 0, x, y};
    return event;
}

// `buttons` is the mask of buttons held during the motion; a mask without the left one reveals a
// lost release.
SDL_Event motion(int x, int y, Uint32 buttons, Uint32 mouse = 0) {
    SDL_Event event{};
    event.motion = {SDL_MOUSEMOTION, 0, 0, mouse, buttons, x, y, 0, 0};
    return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.tfinger = {type, 0, 1, id, x, y, 0, 0, 1, 0};
    return event;
}

/// By default in a window at scale 2 that crops 40 units from each side.
std::vector<Input> translate(const std::vector<SDL_Event>& events,
                             platform::Size window = {560, 1240}) {
    // Made once per list, so that a press is remembered by the events after it.
    platform::sdl::Pointer pointer(shell::config);
    std::vector<Input> inputs;
    for (const SDL_Event& event : events) {
        if (const auto input = pointer.translate(event, window)) {
            inputs.push_back(*input);
        }
    }
    return inputs;
}

TEST(Pointer, OnlyTheLeftButtonTouchesAndItsTouchAlwaysEnds) {
    // Two pixels make a unit and x gains the 40 cropped units: pixel 280 gives 140 + 40 = 180. The
    // release at (-500, 9000) is held at the window's edge, pixel (0, 1240), which is (40, 620).
    // The motion after the lost release ends the touch where it is, at 20 / 2 + 40 = 50, and the
    // one after that gives nothing.
    EXPECT_THAT(translate({
                    motion(10, 10, 0),
                    button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
                    button(SDL_MOUSEBUTTONDOWN, 280, 620),
                    motion(300, 620, SDL_BUTTON_LMASK),
                    button(SDL_MOUSEBUTTONUP, -500, 9000),
                    button(SDL_MOUSEBUTTONDOWN, 0, 0),
                    motion(20, 0, 0),  // The release was lost.
                    motion(40, 0, 0),
                }),
                testing::ElementsAre(TouchInput{began, {180, 310}}, TouchInput{moved, {190, 310}},
                                     TouchInput{ended, {40, 620}}, TouchInput{began, {40, 0}},
                                     TouchInput{ended, {50, 0}}));
}

TEST(Pointer, AFingerArrivesOnceAndASecondIsIgnored) {
    // SDL also reports a finger as a mouse with the id SDL_TOUCH_MOUSEID; those events are
    // dropped, or the finger would count twice. Finger 8 came down while 7 was active, so it stays
    // ignored even after 7 has lifted. A fraction of 0.25 is pixel 140, so 70 + 40 = 110.
    EXPECT_THAT(translate({
                    button(SDL_MOUSEBUTTONDOWN, 280, 620, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                    finger(SDL_FINGERDOWN, 7, 0.5F, 0.5F),
                    finger(SDL_FINGERDOWN, 8, 0, 0),
                    motion(140, 620, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID),
                    finger(SDL_FINGERMOTION, 7, 0.25F, 0.5F),
                    finger(SDL_FINGERUP, 7, 0.25F, 0.5F),
                    finger(SDL_FINGERMOTION, 8, 1, 1),
                    finger(SDL_FINGERUP, 8, 1, 1),
                }),
                testing::ElementsAre(TouchInput{began, {180, 310}}, TouchInput{moved, {110, 310}},
                                     TouchInput{ended, {110, 310}}));
}

TEST(Pointer, TheMarginTakesNoPressAndHoldsADragAtItsEdge) {
    // At scale 1, from x 820 to 1180, with 10 units cropped above and below.
    EXPECT_THAT(translate(
                    {
                        button(SDL_MOUSEBUTTONDOWN, 819, 300),
                        motion(1000, 300, SDL_BUTTON_LMASK),
                        button(SDL_MOUSEBUTTONUP, 1000, 300),
                        finger(SDL_FINGERDOWN, 7, 0.75F, 0.5F),
                        button(SDL_MOUSEBUTTONDOWN, 820, 300),
                        motion(1500, 0, SDL_BUTTON_LMASK),
                        button(SDL_MOUSEBUTTONUP, 5, 300),
                        finger(SDL_FINGERDOWN, 8, 0.5F, 1),
                    },
                    {2000, 600}),
                testing::ElementsAre(TouchInput{began, {0, 310}}, TouchInput{moved, {360, 10}},
                                     TouchInput{ended, {0, 310}}, TouchInput{began, {180, 610}}));
    // At scale 1, from y 190 to 810.
    EXPECT_THAT(
        translate(
            {
                button(SDL_MOUSEBUTTONDOWN, 100, 810),
                button(SDL_MOUSEBUTTONUP, 100, 810),
                button(SDL_MOUSEBUTTONDOWN, 100, 809),
                button(SDL_MOUSEBUTTONUP, 100, 0),
            },
            {279, 1000}),
        testing::ElementsAre(TouchInput{began, {140.5, 619}}, TouchInput{ended, {140.5, 0}}));
}

}  // namespace
}  // namespace testing_support
