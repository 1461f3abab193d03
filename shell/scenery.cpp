/*
 * Adds the pictures that several screens share, at the same place in each, so that those screens
 * look alike.
 */
#include "shell/scenery.hpp"

#include "shell/config.hpp"

namespace shell {

void add_backdrop(const platform::Group& view) {
    view.add_image("menu_arka_plan", "menu_arka_plan.png", centre);
}

void add_logo(const platform::Group& view) {
    view.add_image("logo", "logo.png", {centre.x, 100}, platform::Size{350, 100});
}

}  // namespace shell
