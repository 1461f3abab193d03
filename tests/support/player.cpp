/*
 * Plays the game from the drawn screen alone, by posting touches. Each call of `act` looks at the
 * current picture, recognises the screen by the files it shows, and takes one step: steer, press
 * play, or choose a level. Between calls it remembers only where the finger is down and how many
 * calls to sit out.
 */
#include "tests/support/player.hpp"

#include <algorithm>
#include <cmath>

#include "shell/config.hpp"

namespace testing_support {
namespace {

using platform::DrawItem;
using platform::Layer;
using platform::TouchInput;
using platform::TouchPhase;

constexpr double steering_y = 480;  // Clear of the side buttons.
constexpr double safe_distance = 100;

bool shows(const DrawItem& item, std::string_view file_prefix) {
    const auto* const picture = std::get_if<const platform::Picture*>(&item.look);
    return picture != nullptr && (*picture)->file.starts_with(file_prefix);
}

/// The hindmost such picture, which among eggs is the one that lands first.
const DrawItem* spot(const Layer& screen, std::string_view file_prefix) {
    const auto found = std::ranges::find_if(
        screen.items, [&](const DrawItem& item) { return shows(item, file_prefix); });
    return found != screen.items.end() ? &*found : nullptr;
}

}  // namespace

void Player::act(platform::Runtime& runtime) {
    const Layer& screen = runtime.draw().screen;
    // While a screen is fading the finger is lifted, so that no touch is held over into the next
    // one. Waiting calls are not used up meanwhile.
    if (screen.opacity < 1) {
        lift(runtime);
    } else if (frames_to_wait_ > 0) {
        --frames_to_wait_;
    } else if (const DrawItem* basket = spot(screen, "sepet")) {
        steer(runtime, screen, basket->area.centre.x);
    } else if (const DrawItem* play = spot(screen, "button_play")) {
        tap(runtime, play->area.centre);
    } else if (spot(screen, "level_resim/L") != nullptr) {
        choose_level(runtime, screen);
    }
}

void Player::choose_level(platform::Runtime& runtime, const Layer& screen) {
    const DrawItem* best = nullptr;
    bool end_in_sight = false;
    for (const DrawItem& item : screen.items) {
        // Only pictures whose centre lies inside the list's visible part count, since a tap
        // elsewhere would miss.
        if (shows(item, "level_resim/L") && item.clip->contains(item.area.centre)) {
            // Locked levels are drawn with alpha below 1, so the last opaque one is the highest
            // unlocked. With L4 opaque and L5 faded, L4 is tapped. If neither a faded level nor
            // L30 shows, higher unlocked ones may follow further on.
            best = item.alpha == 1 ? &item : best;
            end_in_sight = end_in_sight || item.alpha < 1 || shows(item, "level_resim/L30");
        }
    }
    if (end_in_sight && best != nullptr) {
        tap(runtime, best->area.centre);
        return;
    }
    // Two rows on, and then a pause with the finger down, so that the list does not fly.
    if (finger_) {
        lift(runtime);
    } else {
        slide_to(runtime, {180, 450});
        slide_to(runtime, {180, 250});
    }
    frames_to_wait_ = 15;
}

void Player::steer(platform::Runtime& runtime, const Layer& screen, double basket_x) {
    const DrawItem* egg = spot(screen, "yumurta");
    if (egg == nullptr) {
        return;
    }
    const double egg_x = egg->area.centre.x;
    if (!shows(*egg, "yumurta4") && !shows(*egg, "yumurta5")) {
        slide_to(runtime, {egg_x, steering_y});
    } else if (std::abs(basket_x - egg_x) < safe_distance) {
        // The dodge goes towards the middle, which keeps it off the near edge: an egg at 60, left
        // of the centre, sends the finger to 160. A basket already 100 away stays put.
        const double side = egg_x < shell::centre.x ? 1 : -1;
        slide_to(runtime, {egg_x + side * safe_distance, steering_y});
    }
}

void Player::slide_to(platform::Runtime& runtime, platform::Point position) {
    // A move needs a touch that has begun, so the first slide posts both at the same place.
    if (!finger_) {
        runtime.post(TouchInput{TouchPhase::began, position});
    }
    runtime.post(TouchInput{TouchPhase::moved, position});
    finger_ = position;
}

void Player::lift(platform::Runtime& runtime) {
    if (finger_) {
        runtime.post(TouchInput{TouchPhase::ended, *finger_});
        finger_.reset();
    }
}

void Player::tap(platform::Runtime& runtime, platform::Point position) {
    // Ends a touch still held from before, so that the tap begins with one of its own.
    lift(runtime);
    slide_to(runtime, position);
    lift(runtime);
}

}  // namespace testing_support
