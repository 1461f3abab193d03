/*
 * Builds small scenes of eggs, baskets and ground, lets simulated time pass and checks which
 * contacts are reported and where the bodies end up. The shared fixture starts the physics and
 * turns a collision into a line of text, so a test places its bodies, calls `run` and then reads
 * `contacts` or a position. Contacts pile up until a test takes them out, so a test with several
 * rounds has to empty them in between.
 */
#include <gmock/gmock.h>

#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

using platform::BodyType;
using platform::Object;

struct Bodies : testing::Test, PlatformRig {
    platform::Physics& physics = runtime().physics;
    Lines contacts;

    Bodies() {
        physics.start();
        physics.collision_listeners.add([this](const platform::Collision& collision) {
            // The two names are sorted, so a pair gives the same line, such as "basket+egg",
            // whichever body the collision lists first.
            const std::string first = collision.first.name();
            const std::string second = collision.second.name();
            contacts.push_back(std::min(first, second) + "+" + std::max(first, second));
        });
    }

    Object with_body(Object object, BodyType type) {
        physics.add_body(object, type, {});
        return object;
    }
    Object egg(platform::Point position) {
        return with_body(stage().add_image("egg", "yumurta1.png", position), BodyType::dynamic);
    }
    Object basket(platform::Point position) {
        return with_body(stage().add_image("basket", "sepet1.png", position), BodyType::fixed);
    }
    Object ground() {
        return with_body(stage().add_line("ground", {0, 610}, {360, 610}, {{}, 10}),
                         BodyType::fixed);
    }
};

TEST_F(Bodies, FallAtThirtyUnitsToTheMetre) {
    // Half of 5 times 2 s squared is 10 metres, which is 300 units at thirty to the metre.
    physics.set_gravity({0, 5});
    const Object falling = egg({100, 0});
    run(2s);
    EXPECT_NEAR(falling.position().y, 300, 6);
}

TEST_F(Bodies, ReportOneContactAndNeverTunnel) {
    ground();
    basket({100, 550});
    for (const double gravity : {4, 60, 1000}) {
        // Nine starts from 100 to 156 vary where a step leaves the egg just before it lands, so a
        // fast egg gets several chances to skip through a body between two steps.
        for (int start = 100; start < 160; start += 7) {
            physics.set_gravity({0, gravity});
            const Object caught = egg({100, 1.0 * start});
            const Object missed = egg({250, 1.0 * start});
            run(4s);
            // Taking the contacts out here lets the next round start from none.
            EXPECT_THAT(std::exchange(contacts, {}),
                        testing::UnorderedElementsAre("basket+egg", "egg+ground"));
            EXPECT_NEAR(missed.position().y, 588, 1);
            caught.remove();
            missed.remove();
        }
    }
}

TEST_F(Bodies, AMovedStaticBodyCatchesWhereItIsDrawnAlsoSideways) {
    const Object moved = basket({100, 550});
    egg({250, 550});
    run(2s);  // Long enough for a resting body to fall asleep.
    EXPECT_EQ(contacts, Lines{});
    // No gravity is set in this test, so the egg still hangs at y 550 when the basket arrives
    // beside it.
    moved.set_x(200);
    run(one_frame);
    EXPECT_EQ(contacts, Lines{"basket+egg"});
}

TEST_F(Bodies, ContactsOfAnObjectRemovedInTheSameStepAreDropped) {
    ground();
    basket({100, 550});
    const Object touching_both = egg({100, 588});
    // The egg touches both fixed bodies in one step. The first contact removes it, so the second
    // must not reach the fixture's listener; the ground and the basket stay as the two bodies.
    physics.collision_listeners.add([&](const platform::Collision&) { touching_both.remove(); });
    run(100ms);
    EXPECT_EQ(contacts.size(), 1);
    EXPECT_EQ(physics.body_count(), 2);
}

TEST_F(Bodies, AStoppedWorldTakesRequestsAndStandsStill) {
    physics.stop();
    physics.set_gravity({0, 60});
    basket({100, 550});
    const Object waiting = egg({100, 100});
    run(1s);
    EXPECT_EQ(waiting.position().y, 100);
    physics.start();
    // Gravity 60 is 1800 units per second squared, so the 450 units down to the basket take at
    // most about 0.7 s.
    run(1s);
    EXPECT_EQ(contacts, Lines{"basket+egg"});
}

}  // namespace
}  // namespace testing_support
