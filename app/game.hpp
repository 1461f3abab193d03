#pragma once

#include "platform/runtime.hpp"
#include "shell/sounds.hpp"

namespace app {

/// One run of Henhouse, on whatever devices it is given. It begins on its way to the splash.
class Game {
public:
    explicit Game(const platform::Devices& devices);

    platform::Runtime& runtime() { return runtime_; }

private:
    shell::Sounds sounds_;
    platform::Runtime runtime_;
};

}  // namespace app
