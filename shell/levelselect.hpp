#pragma once

#include <memory>

#include "platform/runtime.hpp"

namespace shell {

/// The list of the levels. It takes its locks from the settings file, anew on every visit.
std::unique_ptr<platform::Screen> levelselect(platform::Runtime& runtime);

}  // namespace shell
