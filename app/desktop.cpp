/*
 * Ties the front end, the game and the pacer into one loop, in which the game may advance several
 * frames for a single drawing.
 */
#include "app/desktop.hpp"

#include <thread>

#include "shell/config.hpp"

namespace app {

using WallClock = std::chrono::steady_clock;

// `game_` is built from `front_end_` and `random_`, so both have to stay declared before it.
Desktop::Desktop(std::uint32_t seed, std::optional<platform::Size> window_size)
    : front_end_(shell::config,
                 {.title = "Henhouse", .documents_folder = "henhouse", .window_size = window_size}),
      random_(seed),
      game_(front_end_.devices(random_)),
      pacer_(shell::config.frame_length(), WallClock::now()) {}

void Desktop::turn() {
    std::this_thread::sleep_until(pacer_.next_frame());
    front_end_.poll(runtime());
    // With 3 frames due, the game advances 3 times and is drawn once; with none due, it is still
    // drawn.
    for (int due = pacer_.take_due_frames(WallClock::now()); due > 0; --due) {
        runtime().advance();
    }
    front_end_.present(runtime().draw());
}

}  // namespace app
