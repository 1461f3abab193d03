#pragma once

#include <memory>

#include "platform/runtime.hpp"

namespace shell {

/// The help screen.
std::unique_ptr<platform::Screen> yardim(platform::Runtime& runtime);

}  // namespace shell
