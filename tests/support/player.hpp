#pragma once

#include <optional>

#include "platform/runtime.hpp"

namespace testing_support {

/// A simulated player, who knows only what is on the screen and acts only by touches. It goes to
/// the highest unlocked level, catches the good eggs and dodges the broken ones.
class Player {
public:
    /// Looks at the screen, and posts its touches for the next frame.
    void act(platform::Runtime& runtime);

private:
    void choose_level(platform::Runtime& runtime, const platform::Layer& screen);
    void steer(platform::Runtime& runtime, const platform::Layer& screen, double basket_x);
    void slide_to(platform::Runtime& runtime, platform::Point position);
    void lift(platform::Runtime& runtime);
    void tap(platform::Runtime& runtime, platform::Point position);

    std::optional<platform::Point> finger_;
    int frames_to_wait_ = 0;
};

}  // namespace testing_support
