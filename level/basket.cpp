/*
 * Swaps the basket's picture, and adds its body in a separate step.
 */
#include "level/basket.hpp"

#include "level/names.hpp"

namespace level {

// `position` is a copy, so a caller may pass the old basket's own place although that basket is
// removed first.
void place_basket(BolumDurumu& state, SepetDurumu size, platform::Point position) {
    state.sepet.remove();
    state.sepet = state.menu_grubu.add_image(
        names::basket, size == SepetDurumu::kucuk ? "sepet1.png" : "sepet3.png", position);
    state.sepet_durumu = size;
}

void add_basket_body(Visit& visit) {
    visit.runtime.physics.add_body(visit.bolum_durumu.sepet, platform::BodyType::fixed,
                                   {.friction = 0, .bounce = 0});
}

}  // namespace level
