/*
 * Keeps one route for each gliding object. A glide adds a waypoint to the route, and every update
 * moves the object along it to the present moment, then drops routes that have no waypoint left.
 */
#include "platform/transitions.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// In less time than this, the way between two unrelated targets looks like a jump.
constexpr std::chrono::milliseconds shortest_detour{200};

}  // namespace

void Transitions::glide_x(const Object& object, double target, Duration time) {
    const auto found = std::ranges::find(routes_, object, &Route::object);
    // A new route starts from where the object is now, so that the first step has a point and a
    // time to measure from.
    Route& route =
        found != routes_.end()
            ? *found
            : routes_.emplace_back(Route{object, {clock_.now(), object.position().x}, {}});
    route.add({clock_.now() + time, target, time});
}

void Transitions::update() {
    for (Route& route : routes_) {
        route.advance(clock_.now());
    }
    std::erase_if(routes_,
                  [](const Route& route) { return route.ahead.empty() || !route.object.exists(); });
}

void Transitions::Route::add(Waypoint waypoint) {
    // An older 500 ms glide due 150 ms from a new 100 ms one is dropped; at a gap of 200 ms it
    // would stay, and so would an older glide that is no slower.
    std::erase_if(ahead, [&](const Waypoint& older) {
        const Duration gap = std::chrono::abs(older.time - waypoint.time);
        const bool slower = older.glide_time > waypoint.glide_time;
        return gap == Duration::zero() || (slower && gap < shortest_detour);
    });
    ahead.insert(std::ranges::upper_bound(ahead, waypoint.time, {}, &Waypoint::time), waypoint);
}

void Transitions::Route::advance(Duration now) {
    // A late frame may pass several waypoints. The last one passed becomes the start, with its own
    // deadline as the time, so no delay is carried into the next stretch.
    while (!ahead.empty() && ahead.front().time <= now) {
        reached = ahead.front();
        ahead.erase(ahead.begin());
    }
    if (!ahead.empty()) {
        const Waypoint& next = ahead.front();
        // What is left ahead is later than `now`, so the divisor is above zero. From x 0 to 100 in
        // 100 ms, a frame at 25 ms gives 25; the next at 50 ms goes a third of the remaining 75,
        // to 50.
        const double share = fraction(now - reached.time, next.time - reached.time);
        reached = {now, std::lerp(reached.x, next.x, share)};
    }
    object.set_x(reached.x);
}

}  // namespace platform
