#include "platform/sdl/system.hpp"

#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "platform/fatal_error.hpp"
#include "platform/sdl/owned.hpp"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): all that a handler can reach.
volatile std::sig_atomic_t signalled = 0;

void on_signal(int /*signal*/) {
    signalled = 1;
}

fs::path path_from_environment(const char* variable) {
    const char* const value = SDL_getenv(variable);
    return value != nullptr ? value : "";
}

fs::path home_directory() {
    if (fs::path home = path_from_environment("HOME"); !home.empty()) {
        return home;
    }
    // For a user with no home at all, saving is to fail and not to land in the current directory.
    const passwd* const account = ::getpwuid(::getuid());
    return account != nullptr && *account->pw_dir != '\0' ? account->pw_dir : "/nonexistent";
}

}  // namespace

void StandardConsole::print(std::string_view line) {
    std::cout << line << '\n' << std::flush;
}

DesktopSystem::DesktopSystem() {
#ifdef M_MMAP_THRESHOLD
    // Left to itself, glibc raises this limit and then keeps the memory of every freed picture.
    constexpr int large_block = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, large_block);
#endif
    // SDL's own handlers would leave a signal alone that the parent process had ignored.
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
}

std::string DesktopSystem::platform_name() const {
    return SDL_GetPlatform();
}

void DesktopSystem::open_url(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

bool DesktopSystem::exit_requested() const {
    return exit_requested_ || signalled != 0;
}

fs::path find_assets() {
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    const fs::path program_folder = base ? base.get() : ".";
    const fs::path installed = (program_folder / INSTALLED_ASSETS).lexically_normal();
    for (const fs::path& assets : {program_folder / "assets", installed}) {
        std::error_code ignored;
        if (fs::is_directory(assets, ignored)) {
            return assets;
        }
    }
    throw FatalError("cannot find the assets beside the program or in " + installed.string() +
                     "; reinstall the game");
}

fs::path find_documents(std::string_view folder) {
    // Not SDL_GetPrefPath: that takes an empty XDG_DATA_HOME for the root directory, and gives no
    // path at all when the folder cannot be made.
    const fs::path data_home = path_from_environment("XDG_DATA_HOME");
    return (data_home.empty() ? home_directory() / ".local/share" : data_home) / folder;
}

}  // namespace platform::sdl
