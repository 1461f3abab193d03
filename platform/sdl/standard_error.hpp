#pragma once

#include <string_view>

namespace platform::sdl {

/// Tells the player of a problem, in one line on standard error.
void complain(std::string_view message);

/// Silences standard error while it lives. Drivers and decoders write pages there when they fail,
/// which would bury the one line that says what to do.
class MutedStandardError {
public:
    MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError();

private:
    int saved_;
};

}  // namespace platform::sdl
