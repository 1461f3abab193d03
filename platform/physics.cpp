/*
 * Runs a Box2D world in metres and keeps it in line with display objects in screen units. Each
 * step first drops the bodies of removed objects. If the world is running, it then moves static
 * bodies to their objects, advances the simulation and moves objects to their dynamic bodies.
 * Contacts are gathered meanwhile and reported last, so that listeners see the final positions and
 * may change the world.
 */
#include "platform/physics.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The values that Box2D recommends.
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

float to_metres(double units) {
    return static_cast<float>(units / Physics::units_per_metre);
}

b2Vec2 to_metres(Point point) {
    return {to_metres(point.x), to_metres(point.y)};
}

Point to_units(b2Vec2 point) {
    return {point.x * Physics::units_per_metre, point.y * Physics::units_per_metre};
}

}  // namespace

/// The Box2D world, and which of its bodies belongs to which object.
class Physics::World : private b2ContactListener {
public:
    World() {
        world_.SetContactListener(this);
        // A sleeping body would not notice a static one that is moved into it.
        world_.SetAllowSleeping(false);
    }

    void set_gravity(Point gravity) {
        // Already in metres, so it is not scaled like positions. Both sides have y pointing the
        // same way, and a positive y pulls down the screen.
        world_.SetGravity({static_cast<float>(gravity.x), static_cast<float>(gravity.y)});
    }

    void add(const Object& object, BodyType type, Material material) {
        b2BodyDef definition;
        definition.type = type == BodyType::dynamic ? b2_dynamicBody : b2_staticBody;
        definition.position = to_metres(object.position());
        definition.fixedRotation = true;  // Display objects do not turn.

        b2PolygonShape box;
        // SetAsBox takes half the sides: 60 by 30 units becomes 1 and 0.5 metres.
        box.SetAsBox(to_metres(object.size().width / 2), to_metres(object.size().height / 2));
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = static_cast<float>(material.density);
        fixture.friction = static_cast<float>(material.friction);
        fixture.restitution = static_cast<float>(material.bounce);

        b2Body* body = world_.CreateBody(&definition);
        body->CreateFixture(&fixture);
        links_.push_back({object, body});
    }

    std::size_t count() const { return links_.size(); }

    void drop_bodies_of_removed_objects() {
        std::erase_if(links_, [this](const Link& link) {
            if (link.object.exists()) {
                return false;
            }
            // The body and its link go together; object_of() relies on finding a link for every
            // body.
            world_.DestroyBody(link.body);
            return true;
        });
    }

    /// Returns the contacts that began.
    std::vector<Collision> step(Duration time) {
        move_static_bodies_to_objects();
        world_.Step(std::chrono::duration<float>(time).count(), velocity_iterations,
                    position_iterations);
        move_objects_to_dynamic_bodies();
        return std::exchange(begun_, {});
    }

private:
    struct Link {
        Object object;
        b2Body* body;
    };

    void move_static_bodies_to_objects() {
        for (const auto& [object, body] : links_) {
            const b2Vec2 place = to_metres(object.position());
            // Compared in metres as floats, the form Box2D stores, so an object that has not moved
            // leaves its body alone.
            if (body->GetType() == b2_staticBody && body->GetPosition() != place) {
                body->SetTransform(place, 0);
            }
        }
    }

    void move_objects_to_dynamic_bodies() {
        for (const auto& [object, body] : links_) {
            if (body->GetType() == b2_dynamicBody) {
                object.set_position(to_units(body->GetPosition()));
            }
        }
    }

    Object object_of(b2Fixture* fixture) const {
        return std::ranges::find(links_, fixture->GetBody(), &Link::body)->object;
    }

    void BeginContact(b2Contact* contact) override {
        // Box2D calls this from within Step(), while its world is locked, so the contact is only
        // noted here.
        begun_.push_back({object_of(contact->GetFixtureA()), object_of(contact->GetFixtureB())});
    }

    b2World world_{{0, 0}};
    std::vector<Link> links_;
    std::vector<Collision> begun_;
};

Physics::Physics() : world_(std::make_unique<World>()) {}

// Defined here because the unique_ptr can destroy World only where the type is complete.
Physics::~Physics() = default;

void Physics::set_gravity(Point gravity) {
    world_->set_gravity(gravity);
}

void Physics::add_body(const Object& object, BodyType type, Material material) {
    if (object.exists()) {
        world_->add(object, type, material);
    }
}

std::size_t Physics::body_count() const {
    return world_->count();
}

void Physics::step(Duration time) {
    // Done even while stopped, so body_count() falls without a running world.
    world_->drop_bodies_of_removed_objects();
    if (!running_) {
        return;
    }
    for (const Collision& collision : world_->step(time)) {
        // Tested for each collision in turn, as a listener may have removed an object since the
        // step.
        if (collision.first.exists() && collision.second.exists()) {
            collision_listeners.notify(collision);
        }
    }
}

}  // namespace platform
