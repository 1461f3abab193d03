#pragma once

#include <memory>

#include "platform/runtime.hpp"
#include "shell/sounds.hpp"

namespace shell {

/// The splash. Building it does the start-up work: it loads the sounds and reads the settings.
std::unique_ptr<platform::Screen> giris(platform::Runtime& runtime, Sounds& sounds);

}  // namespace shell
