#pragma once

#include "platform/banner.hpp"

namespace shell {

/// The banner that the main menu and level select share.
void show_menu_banner(platform::Banner& banner);

/// The help screen's banner, from an ad unit of its own.
void show_help_banner(platform::Banner& banner);

}  // namespace shell
