/*
 * Gives a golden egg its random effect: the roll picks a function from `outcomes`, which changes
 * the visit's state or settings and announces what it did. The settings are read again in play,
 * for instance `sepet_hizi` at each glide of the basket, so a change there needs no further step.
 * Gravity is the exception and has to be applied explicitly.
 */
#include "level/bonus.hpp"

#include <algorithm>
#include <array>

#include "level/basket.hpp"
#include "level/eggs.hpp"
#include "level/score.hpp"

namespace level {
namespace {

using namespace std::chrono_literals;

constexpr int gravity_step = 2;
constexpr int weakest_gravity = 4;
constexpr auto glide_step = 100ms;
constexpr auto shortest_glide = 300ms;
constexpr auto longest_glide = 1000ms;

void announce(Visit& visit, std::string message) {
    visit.bolum_durumu.altin_yazi.set_text(std::move(message));
}

void two_points(Visit& visit) {
    // One call for each point, so that both go through the ordinary scoring.
    puan_hesapla(visit);
    puan_hesapla(visit);
    announce(visit, "  +2 Points");
}

void other_basket(Visit& visit) {
    BolumDurumu& state = visit.bolum_durumu;
    // Has to be read first, since place_basket overwrites `sepet_durumu` and the message still
    // depends on the old size.
    const bool grows = state.sepet_durumu == SepetDurumu::kucuk;
    place_basket(state, grows ? SepetDurumu::buyuk : SepetDurumu::kucuk, state.sepet.position());
    // The new picture comes without a body, and without one it would catch nothing.
    add_basket_body(visit);
    announce(visit, grows ? "Basket Upgraded" : "Basket Downgraded");
}

void change_gravity(Visit& visit, int change, const std::string& message) {
    int& gravity = visit.bolum_ayarlari.dusme_hizi;
    // From 5, a decrease gives 3, which is raised to 4. At 4 the message still appears, though the
    // value stays. There is no upper limit.
    gravity = std::max(gravity + change, weakest_gravity);
    apply_gravity(visit);
    announce(visit, message + std::to_string(gravity));
}

void slower_eggs(Visit& visit) {
    change_gravity(visit, -gravity_step, "Egg Speed Decreased-->");
}

void faster_eggs(Visit& visit) {
    change_gravity(visit, gravity_step, "Egg Speed Increased-->");
}

void extra_life(Visit& visit) {
    const Counter& lives = visit.bolum_durumu.can;
    // Lives can go one above the level's starting number: with 3 at the start, a player who has 3
    // gets a fourth, and one who has 4 gets neither a life nor a message.
    if (lives.value() <= visit.bolum_ayarlari.can_sayisi) {
        lives.add(1);
        announce(visit, "Can Kazandın");  // "You won a life".
    }
}

void slower_basket(Visit& visit) {
    if (visit.bolum_ayarlari.sepet_hizi < longest_glide) {
        // `sepet_hizi` is how long a glide takes, so a larger value means a slower basket. The
        // limit is checked before the step, so it is kept exactly only by multiples of 100 ms: 950
        // would become 1050.
        visit.bolum_ayarlari.sepet_hizi += glide_step;
        announce(visit, "Basket Speed Decreased");
    }
}

void faster_basket(Visit& visit) {
    if (visit.bolum_ayarlari.sepet_hizi > shortest_glide) {
        visit.bolum_ayarlari.sepet_hizi -= glide_step;
        announce(visit, "Basket Speed Increased");
    }
}

/// The sides of the bonus die. A level with a smaller die has only the first of them.
constexpr std::array outcomes{
    two_points,    two_points,                 // 1, 2
    other_basket,  other_basket,               // 3, 4
    slower_eggs,   slower_eggs,                // 5, 6
    faster_eggs,   faster_eggs,  faster_eggs,  // 7, 8, 9
    extra_life,                                // 10
    slower_basket,                             // 11
    faster_basket,                             // 12
};

}  // namespace

void altin_yumurta_secenekleri(Visit& visit) {
    shell::play_effect(visit.runtime, visit.sounds.bonus_sesi);
    const int sans = visit.runtime.random.roll(visit.bolum_ayarlari.sans_secenekleri);  // Luck.
    // Rolls count from 1 and the array from 0. A die of 6 reaches indices 0 to 5, so it can slow
    // the eggs but not speed them up; a die of more than 12 could make `at` throw.
    outcomes.at(static_cast<std::size_t>(sans - 1))(visit);
}

}  // namespace level
