/*
 * Sets the banner up with the calling screen's own ad unit on every call, then shows it at that
 * screen's corner.
 */
#include "shell/ads.hpp"

#include "shell/build_settings.hpp"

namespace shell {
namespace {

void show_banner(platform::Banner& banner, std::string_view ad_unit, platform::Point corner) {
    // The listener is empty, so nothing here reacts to ad events.
    banner.init("admob", ad_unit, [](platform::AdEvent) {});
    banner.show(corner, ad_unit);
}

}  // namespace

void show_menu_banner(platform::Banner& banner) {
    show_banner(banner, build_settings::menu_ad_unit, {0, 20});
}

void show_help_banner(platform::Banner& banner) {
    show_banner(banner, build_settings::help_ad_unit, {10, 0});
}

}  // namespace shell
