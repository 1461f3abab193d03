#include "platform/transitions.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void Transitions::glide_x(const Object& object, double target, Duration time) {
    const auto found = std::ranges::find(routes_, object, &Route::object);
    Route& route =
        found != routes_.end()
            ? *found
            : routes_.emplace_back(Route{object, {clock_.now(), object.position().x}, {}});
    route.add({clock_.now() + time, target});
}

void Transitions::update() {
    for (Route& route : routes_) {
        route.advance(clock_.now());
    }
    std::erase_if(routes_,
                  [](const Route& route) { return route.ahead.empty() || !route.object.exists(); });
}

void Transitions::Route::add(Waypoint waypoint) {
    // The newer glide hides an older one that ends at the same moment. It also hides one that
    // would end in the midst of newer glides, which would throw the object aside for a frame.
    std::erase_if(ahead, [&](const Waypoint& older) {
        return older.time == waypoint.time || (older.overtaken && older.time < waypoint.time);
    });
    const auto later = std::ranges::upper_bound(ahead, waypoint.time, {}, &Waypoint::time);
    std::for_each(later, ahead.end(), [](Waypoint& older) { older.overtaken = true; });
    ahead.insert(later, waypoint);
}

void Transitions::Route::advance(Duration now) {
    while (!ahead.empty() && ahead.front().time <= now) {
        reached = ahead.front();
        ahead.erase(ahead.begin());
    }
    if (!ahead.empty()) {
        const Waypoint& next = ahead.front();
        const double share = fraction(now - reached.time, next.time - reached.time);
        reached = {now, std::lerp(reached.x, next.x, share)};
    }
    object.set_x(reached.x);
}

}  // namespace platform
