#pragma once

#include <cstdint>
#include <optional>

#include "app/game.hpp"
#include "platform/frame_pacer.hpp"
#include "platform/random.hpp"
#include "platform/sdl/front_end.hpp"

namespace app {

/// The game in a window, at the pace of the wall clock. Throws platform::FatalError, at the start
/// or in any frame, when it lacks something that it cannot do without.
class Desktop {
public:
    /// By default the window fits the desktop.
    explicit Desktop(std::uint32_t seed, std::optional<platform::Size> window_size = {});

    bool running() const { return !front_end_.exit_requested(); }

    /// One turn of the frame loop: sleeps until a frame is due, takes input, plays and draws.
    void turn();

    platform::Runtime& runtime() { return game_.runtime(); }

private:
    platform::sdl::FrontEnd front_end_;
    platform::SeededRandom random_;
    Game game_;
    platform::FramePacer pacer_;
};

}  // namespace app
