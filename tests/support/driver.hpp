#pragma once

#include <functional>
#include <string_view>

#include "app/game.hpp"
#include "shell/config.hpp"
#include "tests/support/devices.hpp"

namespace testing_support {

using namespace std::chrono_literals;

inline constexpr platform::Duration one_frame = shell::config.frame_length();

/// Runs a runtime, touches it and looks at it. Touches take effect in the next frame.
class Driver {
public:
    virtual ~Driver() = default;
    virtual platform::Runtime& runtime() = 0;

    /// Runs frames until at least this much game time has passed.
    void run(platform::Duration time);
    /// Returns the game time that it took. Throws if a minute is not enough.
    platform::Duration run_until(const std::function<bool()>& condition);
    /// Runs until the screen is fully shown.
    platform::Duration run_to(std::string_view screen);

    void press(platform::Point position);
    void move(platform::Point position);
    void lift(platform::Point position);
    /// Presses and lifts, and runs the frame in which that counts.
    void tap(platform::Point position);

    std::string_view screen() { return runtime().scenes.current_name(); }
    /// The frontmost object of this name, seen or not; or none.
    platform::Object find(std::string_view name);
    /// The names of the objects on the stage, from back to front.
    Lines names();
    /// What the player sees, from back to front, such as "logo.png 180,100 350x100".
    Lines seen();
    /// Whether a line of `seen` begins with this text.
    bool sees(std::string_view beginning);
};

/// The platform alone, with no screens.
class PlatformRig : public FakeDevices, public Driver {
public:
    using FakeDevices::FakeDevices;
    platform::Runtime& runtime() override { return runtime_; }
    const platform::Group& stage() const { return runtime_.display.stage(); }

private:
    platform::Runtime runtime_{shell::config, all()};
};

/// The whole game, just started.
class GameRig : public FakeDevices, public Driver {
public:
    using FakeDevices::FakeDevices;
    platform::Runtime& runtime() override { return game_.runtime(); }

private:
    app::Game game_{all()};
};

}  // namespace testing_support
