#pragma once

#include <stdexcept>

namespace platform {

/// The game cannot go on. The message is one line for the player: the cause, then what to do.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
