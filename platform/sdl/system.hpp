#pragma once

#include <filesystem>
#include <string_view>

#include "platform/console.hpp"
#include "platform/system.hpp"

namespace platform::sdl {

/// Opens /dev/null in place of a closed standard input, output or error, whose number would go to
/// the next file or socket. To be called before anything is opened.
void reserve_standard_descriptors();

/// Writes a line, unbuffered. It is dropped if the reader has gone, or if SIGINT or SIGTERM comes
/// while it waits for a slow one.
void write_line(int descriptor, std::string_view line);

/// Prints to standard output, and flushes every line.
class StandardConsole final : public Console {
public:
    void print(std::string_view line) override;
};

/// The desktop's services. Once one exists, SIGINT and SIGTERM count as requests to exit, and
/// SIGPIPE does nothing.
class DesktopSystem final : public System {
public:
    DesktopSystem();

    std::string platform_name() const override;
    void open_url(const std::string& url) override;
    void request_exit() override { exit_requested_ = true; }

    bool exit_requested() const;

private:
    bool exit_requested_ = false;
};

/// The assets beside the program, or those installed with it. Throws FatalError if there are none.
std::filesystem::path find_assets();

/// The folder of this name in the user's data directory. It need not exist yet.
std::filesystem::path find_documents(std::string_view folder);

}  // namespace platform::sdl
