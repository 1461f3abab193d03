#pragma once

#include <memory>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/listeners.hpp"

namespace platform {

enum class BodyType {
    fixed,    ///< A static body: it goes wherever its object is put, and nothing pushes it.
    dynamic,  ///< It falls, and its object goes with it.
};

struct Material {
    double density = 1;  ///< Kilograms to the square metre.
    double friction = 0;
    double bounce = 0;
};

/// Two objects whose bodies have just begun to touch, in no particular order.
struct Collision {
    Object first;
    Object second;
};

/// Rigid bodies for display objects. Every request is allowed while the world is stopped.
class Physics {
public:
    static constexpr double units_per_metre = 30;

    /// The world begins stopped and without gravity.
    Physics();
    ~Physics();

    void start() { running_ = true; }
    /// Bodies stay where they are, and no collision is reported, until the next start.
    void stop() { running_ = false; }

    /// In metres per second squared.
    void set_gravity(Point gravity);

    /// Gives the object an upright box of its own size, at rest. The body goes with the object.
    /// The object's group must lie at the screen's origin.
    void add_body(const Object& object, BodyType type, Material material);
    std::size_t body_count() const;

    /// Moves the world on, then reports the contacts that began.
    void step(Duration time);

    /// Hear of each contact once, after the step, unless one of its objects is gone by then.
    Listeners<Collision> collision_listeners;

private:
    class World;
    std::unique_ptr<World> world_;
    bool running_ = false;
};

}  // namespace platform
