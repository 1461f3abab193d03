/*
 * Routes touches and wheel turns to the objects under them. A `began` input picks the receivers,
 * and later phases reuse that set, so a finger that slides off an object still reports to it. A
 * claim narrows the set in mid-touch, and `ended` empties it after its listeners have heard. Wheel
 * input keeps no such state and goes to one listener at most.
 */
#include "platform/touch.hpp"

#include <algorithm>
#include <utility>

namespace platform {

void Touch::listen(const Object& object, TouchListener on_touch, WheelListener on_wheel) {
    // Listeners of removed objects are dropped here, at the next registration, so `receivers_` may
    // hold dead ones until then.
    std::erase_if(receivers_, [](const Receiver& each) { return !each.object.exists(); });
    receivers_.push_back({object, std::move(on_touch), std::move(on_wheel)});
}

void Touch::claim(const TouchEvent& event) {
    // The old set is taken out whole, so that the claimant goes back into an empty one while the
    // others are told.
    for (const Receiver& receiver : std::exchange(touched_, {})) {
        if (receiver.object == event.target) {
            touched_.push_back(receiver);
        } else {
            receiver.tell(TouchPhase::cancelled, event.position);
        }
    }
}

void Touch::dispatch(const TouchInput& input) {
    if (input.phase == TouchPhase::began) {
        touched_ = receivers_at(input.position);
    }
    // A copy, since a listener may claim the touch.
    for (const Receiver& receiver : std::vector(touched_)) {
        // Looks in the live set: a receiver that lost the touch to a claim earlier in this loop
        // has heard `cancelled` already and must not hear this phase too.
        if (std::ranges::count(touched_, receiver.object, &Receiver::object) > 0) {
            receiver.tell(input.phase, input.position);
        }
    }
    if (input.phase == TouchPhase::ended) {
        touched_.clear();
    }
    screen_listeners.notify({input.phase, input.position, {}});
}

void Touch::dispatch(const WheelInput& input) {
    for (const Receiver& receiver : receivers_at(input.position)) {
        if (receiver.on_wheel) {
            receiver.on_wheel(input.notches);
            return;
        }
    }
}

std::vector<Touch::Receiver> Touch::receivers_at(Point point) const {
    std::vector<Receiver> found;
    for (const Object& object : stage_.descendants()) {
        // The walk over the stage sets the order of the result; the order of registration has no
        // part in it.
        const auto receiver = std::ranges::find(receivers_, object, &Receiver::object);
        if (receiver != receivers_.end() && object.covers(point)) {
            found.push_back(*receiver);
        }
    }
    return found;
}

void Touch::Receiver::tell(TouchPhase phase, Point position) const {
    if (object.exists()) {
        on_touch({phase, position, object});
    }
}

}  // namespace platform
