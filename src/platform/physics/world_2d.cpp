/*
 * Runs the Box2D world behind the enabled bodies and colliders. When the physics phase comes, it
 * pushes the components' values into Box2D, builds fixtures that are new or out of date, advances
 * the world in substeps, and pulls positions and velocities back to the objects. Contact handlers
 * are told last, when Box2D is no longer stepping. Components hold pixels and degrees while Box2D
 * works in metres and radians, so values are converted at each crossing.
 */
#include "platform/physics/world_2d.h"

#include "platform/core/clock.h"
#include "platform/core/lasting.h"
#include "platform/core/numbers.h"
#include "platform/core/ordered_map.h"
#include "platform/physics/contacts_2d.h"
#include "platform/physics/fixtures_2d.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_object.h"

namespace Platform::World2D {

namespace {

constexpr int kMaxSubsteps = 2000;

class Simulation {
public:
    Simulation() {
        world.SetContactListener(&contacts);
        world.SetAllowSleeping(false);
        FrameLoop::On(FramePhase::Physics) += [this] { Step(); };
    }

    void Add(Body2D& body) {
        // Colliders already built on this object are static. Releasing them lets the next step
        // build them onto the new body.
        ReleaseCollidersBeside(body);
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        bodies[&body] = {world.CreateBody(&definition)};
    }

    void Remove(Body2D& body) {
        // This must come before the body is destroyed, because Box2D destroys a body's fixtures
        // with it and the shapes would keep dangling pointers. Colliders that stay enabled are
        // rebuilt as static ones.
        ReleaseCollidersBeside(body);
        world.DestroyBody(bodies.at(&body).body);
        bodies.unordered_erase(&body);
    }

    void Add(Collider2D& collider) { shapes[&collider] = {}; }

    void Remove(Collider2D& collider) {
        Release(shapes.at(&collider));
        shapes.unordered_erase(&collider);
    }

private:
    struct Mover {
        b2Body* body = nullptr;
        std::optional<uint32_t> placedAt;  ///< The object's world version when the two last agreed.
    };

    struct Shape {
        b2Body* body = nullptr;  ///< Null until the next step builds it.
        std::vector<b2Fixture*> fixtures;
        uint32_t builtAt = 0;
        Vec3 builtScale;
    };

    // Bodies are pushed before shapes are built, because fixtures are laid out relative to where
    // their body is.
    void Step() {
        if (!bodies.empty()) {
            for (auto entry = bodies.begin(); entry != bodies.end(); ++entry) Push(*entry->first, entry.value());
            for (auto entry = shapes.begin(); entry != shapes.end(); ++entry) Build(*entry->first, entry.value());
            // Box2D caps the distance of one step, and sees a trigger only where a step ends.
            const int substeps = Clamp(CeilToInt(MostRadiiPerStep()), 1, kMaxSubsteps);
            // Each substep applies gravity and solves contacts with 8 velocity and 3 position
            // iterations.
            for (int step = 0; step < substeps; ++step)
                world.Step(Clock::kFixedDeltaTime / static_cast<float>(substeps), 8, 3);
            PullAll();
        }
        // Also runs without bodies, since disabling the last one can leave ends of contacts to
        // report.
        contacts.Deliver();
    }

    static void Push(Body2D& source, Mover& mover) {
        const Ref<SceneObject> node = source.Node();
        const b2Vec2 position = ToMetres(node->Position());
        // The body is moved only when something other than the simulation has moved the object, or
        // when it has not been placed yet.
        if (mover.placedAt != node->WorldVersion() && position.IsValid()) {
            mover.body->SetTransform(position, node->EulerAngles().z * kDegToRad);
        }
        const float mass = std::max(source.mass, 1e-4f);
        const float radius = RadiusOf(*mover.body);
        // The mass is that of a disc around the object's origin, whatever the colliders' real
        // shapes are.
        const b2MassData disc{mass, {0, 0}, mass * radius * radius / 2};
        mover.body->SetMassData(&disc);
        // The same inertia in pixels, to suit `torque`. A mass of 1 and a radius of 0.1 metres, or
        // 10 pixels, give 50, so a torque of 50 adds one radian per second in each second.
        const float inertia = mass * std::pow(ToPixels({radius, 0}).x, 2.f) / 2;
        // Taking the force and torque out resets them, so a second push in the same step adds
        // nothing.
        source.AddImpulse(std::exchange(source.force, Vec2(0)) * Clock::kFixedDeltaTime);
        source.angularVelocity += std::exchange(source.torque, 0) / inertia * Clock::kFixedDeltaTime * kRadToDeg;
        mover.body->SetGravityScale(source.gravityScale);
        mover.body->SetLinearDamping(source.linearDamping);
        mover.body->SetAngularDamping(source.angularDamping);
        mover.body->SetAngularVelocity(source.angularVelocity * kDegToRad);
        const b2Vec2 velocity = ToMetres(source.velocity);
        mover.body->SetLinearVelocity(velocity.IsValid() ? velocity : b2Vec2_zero);
    }

    void PullAll() {
        // Moving an object runs hooks, which may disable any body.
        std::vector<Ref<Body2D>> moved;
        for (const auto& [target, mover] : bodies) moved.emplace_back(target);
        // The references were copied beforehand, so the loop does not depend on the map, and each
        // body is looked up again because an earlier hook may have removed it.
        for (const Ref<Body2D>& target : moved) {
            if (!bodies.contains(target.Get())) continue;
            const b2Body& body = *bodies.at(target.Get()).body;
            const Vec2 position = ToPixels(body.GetPosition());
            const float angle = body.GetAngle() * kRadToDeg;
            target->velocity = ToPixels(body.GetLinearVelocity());
            target->angularVelocity = body.GetAngularVelocity() * kRadToDeg;

            const Ref<SceneObject> node = target->Node();
            node->SetPosition({position, node->Position().z});
            // Setting the position may have run a hook that destroyed the object.
            if (node) node->SetEulerAngles({0, 0, angle});
            // Remembering the version after the move keeps the next push from taking it for a move
            // from outside.
            if (bodies.contains(target.Get())) bodies.at(target.Get()).placedAt = node->WorldVersion();
        }
    }

    // Fixtures on a moving body travel with it, so only a change of scale calls for new ones. A
    // static shape is rebuilt whenever its object's world version changes.
    void Build(Collider2D& collider, Shape& shape) {
        const uint32_t version = collider.Node()->WorldVersion();
        const Vec3 scale = collider.Node()->WorldScale();
        if (shape.body &&
            (shape.body->GetType() == b2_staticBody ? shape.builtAt == version : shape.builtScale == scale))
            return;
        // Marks the ends of contacts that this release causes, so that `Contacts2D` can cancel
        // them if the new fixtures touch again.
        contacts.isRebuilding = true;
        Release(shape);
        contacts.isRebuilding = false;

        const Ref<Body2D> owner = collider.GetComponent<Body2D>();
        // A body that is missing or disabled is not in the map, and the collider then gets a
        // static body of its own, at the world's origin.
        const bool moves = bodies.contains(owner.Get());
        const b2BodyDef still;
        shape.body = moves ? bodies.at(owner.Get()).body : world.CreateBody(&still);
        shape.fixtures = CreateFixtures(*shape.body, collider, !moves || owner->hitsOtherBodies);
        shape.builtAt = version;
        shape.builtScale = scale;
        // Destroying fixtures resets the body's mass, and new ones may change its radius, so the
        // values are pushed again.
        if (moves) Push(*owner, bodies.at(owner.Get()));
    }

    void Release(Shape& shape) {
        for (b2Fixture* fixture : shape.fixtures) shape.body->DestroyFixture(fixture);
        // A static body belongs to its one shape, whereas a moving one belongs to its `Mover` and
        // stays.
        if (shape.body && shape.body->GetType() == b2_staticBody) world.DestroyBody(shape.body);
        shape = {};
    }

    void ReleaseCollidersBeside(const Body2D& body) {
        for (const Ref<Collider2D>& collider : body.Node()->GetComponents<Collider2D>()) {
            if (shapes.contains(collider.Get())) Release(shapes.at(collider.Get()));
        }
    }

    /// In metres, and never more than Box2D lets a body move in a step.
    static float RadiusOf(const b2Body& body) {
        const b2Fixture* fixture = body.GetFixtureList();
        const bool isRound = fixture && fixture->GetType() == b2Shape::e_circle;
        // Anything but a circle counts as 0.1 metres.
        return Clamp(isRound ? fixture->GetShape()->m_radius : 0.1f, 0.01f, b2_maxTranslation / 2);
    }

    // The largest number of its own radii that a body would cover in one fixed step. It sets the
    // substeps: at 10 metres per second, a radius of 0.1 and a step of 0.02 seconds would give 2.
    float MostRadiiPerStep() const {
        float most = 0;
        for (const auto& [source, mover] : bodies) {
            most = std::max(most,
                            mover.body->GetLinearVelocity().Length() * Clock::kFixedDeltaTime / RadiusOf(*mover.body));
        }
        return most;
    }

    // Declared before the world, which keeps a pointer to it, so that it is destroyed after the
    // world.
    Contacts2D contacts;
    // 981 pixels become 9.81 metres per second squared.
    b2World world{ToMetres({0, -Body2D::kGravity})};
    OrderedMap<Body2D*, Mover> bodies;
    OrderedMap<Collider2D*, Shape> shapes;
};

Simulation& TheSimulation() {
    static Lasting<Simulation> simulation;
    return *simulation;
}

}  // namespace

void Add(Body2D& body) { TheSimulation().Add(body); }
void Remove(Body2D& body) { TheSimulation().Remove(body); }
void Add(Collider2D& collider) { TheSimulation().Add(collider); }
void Remove(Collider2D& collider) { TheSimulation().Remove(collider); }

}  // namespace Platform::World2D
