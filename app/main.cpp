/*
 * Runs the game until an exit is requested, and turns an exception into a message and a failing
 * exit status.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include "app/desktop.hpp"
#include "platform/sdl/standard_error.hpp"
#include "platform/sdl/system.hpp"

int main() {
    platform::sdl::reserve_standard_descriptors();
    try {
        // Declared inside the `try`, so that the window is already destroyed when the handler
        // writes its message.
        app::Desktop desktop(std::random_device{}());
        while (desktop.running()) {
            desktop.turn();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::sdl::complain(error.what());
        return EXIT_FAILURE;
    }
}
