#pragma once

#include "platform/display.hpp"

// What the main menu, help and level select have in common.
namespace shell {

/// How a button looks that cannot be used.
inline constexpr double dimmed_alpha = 0.4;

void add_backdrop(const platform::Group& view);
void add_logo(const platform::Group& view);

}  // namespace shell
