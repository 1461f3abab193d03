#pragma once

#include <filesystem>
#include <string_view>

#include "platform/console.hpp"
#include "platform/system.hpp"

namespace platform::sdl {

/// Prints to standard output, and flushes every line.
class StandardConsole final : public Console {
public:
    void print(std::string_view line) override;
};

/// The desktop's services. Once one exists, SIGINT and SIGTERM count as requests to exit.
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
