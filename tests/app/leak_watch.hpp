#pragma once

#include <gmock/gmock.h>

#include "platform/runtime.hpp"

namespace testing_support {

/// Checks, at every change of screen, that nothing of the old screen is left.
class LeakWatch {
public:
    /// Call after every frame. Returns whether that frame changed the screen.
    bool check(platform::Runtime& runtime) {
        const bool changed = runtime.scenes.current_name() != screen_;
        if (changed) {
            SCOPED_TRACE("after leaving " + screen_);
            EXPECT_EQ(std::ranges::count_if(objects_, &platform::Object::exists), 0);
            EXPECT_EQ(runtime.physics.body_count(), 0);
            EXPECT_EQ(runtime.timers.count(), 0);
            EXPECT_TRUE(runtime.physics.collision_listeners.empty());
            EXPECT_TRUE(runtime.touch.screen_listeners.empty());
            screen_ = runtime.scenes.current_name();
        }
        objects_ = runtime.display.stage().descendants();
        return changed;
    }

private:
    std::string screen_;
    std::vector<platform::Object> objects_;
};

}  // namespace testing_support
