/*
 * Starts the game by sending it to the splash with a 300 ms fade.
 */
#include "shell/main.hpp"

#include "shell/screen_names.hpp"

namespace shell {

void main(platform::Runtime& runtime) {
    using namespace std::chrono_literals;
    runtime.scenes.go_to(screens::giris, platform::Effect::fade, 300ms);
}

}  // namespace shell
