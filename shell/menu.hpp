#pragma once

#include <memory>

#include "platform/runtime.hpp"

namespace shell {

/// The main menu.
std::unique_ptr<platform::Screen> menu(platform::Runtime& runtime);

}  // namespace shell
