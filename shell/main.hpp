#pragma once

#include "platform/runtime.hpp"

namespace shell {

/// The game's entry: asks for the splash, and nothing else.
void main(platform::Runtime& runtime);

}  // namespace shell
