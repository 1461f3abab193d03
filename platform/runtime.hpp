#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio.hpp"
#include "platform/banner.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/display.hpp"
#include "platform/display_config.hpp"
#include "platform/documents.hpp"
#include "platform/frame.hpp"
#include "platform/input.hpp"
#include "platform/physics.hpp"
#include "platform/pictures.hpp"
#include "platform/random.hpp"
#include "platform/scenes.hpp"
#include "platform/system.hpp"
#include "platform/timers.hpp"
#include "platform/touch.hpp"
#include "platform/transitions.hpp"
#include "platform/variables.hpp"

namespace platform {

/// What the outside world lends to a game. It must outlive the game.
struct Devices {
    Audio& audio;
    Console& console;
    System& system;
    Random& random;
    std::filesystem::path assets;
    std::filesystem::path documents;
};

/// All the services of one running game. Input goes in and frames come out, with no window and
/// no wall clock, so the same rolls and the same input always give the same game.
class Runtime {
public:
    Runtime(const DisplayConfig& config, const Devices& devices);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Keeps input for the next frame.
    void post(const Input& input) { inputs_.push_back(input); }

    /// Runs one frame: touches, timers, transitions, one physics step and its contacts.
    void advance();

    /// What the screen looks like now. Good until the next call.
    const Frame& draw();

    Audio& audio;
    Console& console;
    System& system;
    Random& random;

    Clock clock;
    Pictures pictures;
    Documents documents;
    Variables variables;
    Display display{pictures};
    std::unique_ptr<Banner> banner;
    Timers timers{clock};
    Transitions transitions{clock};
    Physics physics;
    Touch touch{display.stage()};
    Scenes scenes{clock, display.stage()};

private:
    std::vector<Input> inputs_;
    Frame frame_;
};

}  // namespace platform
