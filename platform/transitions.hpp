#pragma once

#include <vector>

#include "platform/clock.hpp"
#include "platform/display.hpp"

namespace platform {

/// Moves objects over time.
///
/// A drag starts many glides on one object, and if each pulled on its own the object would shake.
/// So a glide is a waypoint, a target with a deadline, and the object always heads at an even pace
/// for the waypoint that is due first.
///
/// Two targets cannot both be met at nearly the same moment without a jump. There the newer glide
/// wins: over one that is due at the same time, and over a slower one that is due close to it.
class Transitions {
public:
    explicit Transitions(const Clock& clock) : clock_(clock) {}

    /// Brings the object's x to `target` after `time`, beside any glides that it has already.
    /// Until its last glide ends, they decide its x in every frame, whatever else sets it. Glides
    /// end with their object.
    void glide_x(const Object& object, double target, Duration time);

    /// Puts every gliding object where it belongs at this moment.
    void update();

private:
    struct Waypoint {
        Duration time;
        double x;
        Duration glide_time{};  ///< How long its glide takes in all.
    };

    struct Route {
        Object object;
        Waypoint reached;             ///< Where the object was last put, and when.
        std::vector<Waypoint> ahead;  ///< By deadline.

        void add(Waypoint waypoint);
        void advance(Duration now);
    };

    const Clock& clock_;
    std::vector<Route> routes_;
};

}  // namespace platform
