/*
 * Glides an object along x and checks its exact positions when glides overlap, follow each other
 * quickly or lose their object. Tests issue glides and let simulated frames pass, and `step`
 * measures the movement of one frame. A new glide does not cancel an older one that ends later,
 * and most of the expected numbers follow from that.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

using testing::DoubleNear;
using testing::Each;

struct Glides : testing::Test, PlatformRig {
    platform::Image object = stage().add_image("", "sepet1.png", {100, 0});

    void glide(double target, platform::Duration time) {
        runtime().transitions.glide_x(object, target, time);
    }

    /// Runs a frame and gives how far the object went.
    double step() {
        const double before = object.position().x;
        run(one_frame);
        return object.position().x - before;
    }
};

TEST_F(Glides, EachEndsOnItsTargetAtItsTime) {
    glide(300, 600ms);
    run(100ms);
    // This glide begins at 100 ms and ends at 400 ms on 50. The first still has 200 ms left and
    // covers the 250 units from there to 300, which puts it at 175 halfway.
    glide(50, 300ms);
    run(300ms);
    EXPECT_EQ(object.position().x, 50);
    run(100ms);
    EXPECT_EQ(object.position().x, 175);
    run(100ms);
    EXPECT_EQ(object.position().x, 300);
}

TEST_F(Glides, ASteadyDragMovesSteadilyAtAnyReportRate) {
    for (const int reports_per_frame : {1, 4, 33}) {
        object.set_x(0);
        std::vector<double> steps;
        for (int frame = 0; frame < 60; ++frame) {
            for (int report = 1; report <= reports_per_frame; ++report) {
                // The targets always advance 5 units per frame, split over the given number of
                // reports, so the pace must not depend on how often the finger is reported.
                glide(5.0 * frame + 5.0 * report / reports_per_frame, 300ms);
            }
            steps.push_back(step());
        }
        EXPECT_THAT(steps, Each(testing::Gt(0)));
        // A glide of 300 ms lasts 9 frames. During the first 9 the object is still catching up,
        // and from then on it has to move by exactly the 5 units of the drag.
        EXPECT_THAT(std::vector(steps.begin() + 9, steps.end()), Each(DoubleNear(5, 1e-9)));
        run(300ms);
        EXPECT_DOUBLE_EQ(object.position().x, 300);
    }
}

TEST_F(Glides, ATapThatIsStillUnderWayNeverMakesADragJump) {
    // The way from 280 to 80 is 200 units, and 200 ms are 6 frames, so a step is 33.3 at most.
    constexpr double longest_step = 34;  // From the tap to the drag in 200 ms.
    for (int pause = 1; pause <= 18; ++pause) {
        for (const int drag_frames : {1, 5, 20}) {
            object.set_x(150);
            glide(280, 600ms);
            run(pause * one_frame);
            // The last report comes at frame 18 and its glide ends 9 frames later, so after 40
            // frames nothing is left that could disturb the next round.
            for (int frame = 0; frame < 40; ++frame) {
                if (frame < drag_frames && frame % 2 == 0) {
                    glide(80.0 + frame, 300ms);
                }
                ASSERT_LE(std::abs(step()), longest_step)
                    << "a drag of " << drag_frames << " frames after a pause of " << pause;
            }
        }
    }
}

TEST_F(Glides, EndWithTheirObject) {
    glide(300, 600ms);
    run(100ms);
    object.remove();
    // Created while 500 ms of the glide would remain. Should the new object take over the old
    // one's place inside the stage, it must not inherit the movement.
    const platform::Image successor = stage().add_image("", "sepet3.png", {10, 0});
    run(1s);
    EXPECT_EQ(successor.position().x, 10);
}

}  // namespace
}  // namespace testing_support
