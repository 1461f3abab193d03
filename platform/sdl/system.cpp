#include "platform/sdl/system.hpp"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>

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

/// Unlike std::signal, this lets the signal break off a call that is waiting.
void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    ::sigaction(signal, &action, nullptr);
}

/// False if a signal asks for the exit and there is no room.
bool wait_for_room(int descriptor) {
    constexpr int glance_ms = 100;  // A signal that comes just before the wait does not end it.
    pollfd output{descriptor, POLLOUT, 0};
    while (::poll(&output, 1, signalled != 0 ? 0 : glance_ms) <= 0) {
        if (signalled != 0) {
            return false;
        }
    }
    return true;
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

void reserve_standard_descriptors() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) < 0) {
            ::open("/dev/null", O_RDWR);  // It gets the lowest free number, which is this one.
        }
    }
}

void write_line(int descriptor, std::string_view line) {
    const std::string text = std::string(line) + '\n';
    for (std::string_view rest = text; !rest.empty() && wait_for_room(descriptor);) {
        // A pipe that has room takes this much without blocking.
        const std::size_t size = std::min<std::size_t>(rest.size(), PIPE_BUF);
        const ssize_t written = ::write(descriptor, rest.data(), size);
        if (written < 0) {
            return;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

void StandardConsole::print(std::string_view line) {
    write_line(STDOUT_FILENO, line);
}

DesktopSystem::DesktopSystem() {
#ifdef M_MMAP_THRESHOLD
    // Left to itself, glibc raises this limit and then keeps the memory of every freed picture.
    constexpr int large_block = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, large_block);
#endif
    // SDL's own handlers would leave a signal alone that the parent process had ignored.
    handle(SIGINT, on_signal);
    handle(SIGTERM, on_signal);
    // Not SIG_IGN, which the browser that the game starts would inherit.
    handle(SIGPIPE, [](int /*signal*/) {});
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
