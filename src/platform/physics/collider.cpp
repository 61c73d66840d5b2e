/*
 * Reports when the boxes of two enabled colliders begin to overlap. Each physics phase compares
 * every pair afresh and tells both sides of the pairs that were not touching in the step before.
 * The first collider enabled creates the shared `Overlaps`, which subscribes to the phase.
 */
#include "platform/physics/collider.h"

#include "platform/core/lasting.h"
#include "platform/physics/handlers.h"
#include "platform/scene/frame_loop.h"

namespace Platform {

namespace {

void Tell(const Ref<Collider>& self, const Ref<Collider>& other) {
    if (!self || !other) return;
    const Collision collision{other, other->Node()};
    TellHandlers<ContactHandler>(*self, [&](ContactHandler& handler) {
        self->isTrigger || other->isTrigger ? handler.OnTriggerBegin(other) : handler.OnContactBegin(collision);
    });
}

struct Overlaps {
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    Overlaps() {
        FrameLoop::On(FramePhase::Physics) += [this] { Step(); };
    }

    // Handlers run only after the scan, because they may enable or disable colliders and so change
    // the list. Disabling keeps the order of the rest, so a lasting pair comes up the same way
    // round and is found in `before`.
    void Step() {
        const std::vector<Pair> before = std::exchange(touching, {});
        for (auto first = colliders.begin(); first != colliders.end(); ++first) {
            for (auto second = first + 1; second != colliders.end(); ++second) {
                if ((*first)->WorldBounds().Intersects((*second)->WorldBounds()))
                    touching.emplace_back(*first, *second);
            }
        }
        for (const Pair& pair : touching) {
            if (std::ranges::count(before, pair) != 0) continue;
            Tell(pair.first, pair.second);
            Tell(pair.second, pair.first);
        }
    }

    std::vector<Ref<Collider>> colliders;
    std::vector<Pair> touching;
};

std::vector<Ref<Collider>>& EnabledColliders() {
    static Lasting<Overlaps> overlaps;
    return overlaps->colliders;
}

}  // namespace

// `Bounds` takes half extents: a size of 2 reaches 1 to either side of the centre.
Bounds Collider::WorldBounds() const { return Bounds{center, size / 2.f}.Transformed(Node()->LocalToWorld()); }

void Collider::OnEnable() { EnabledColliders().emplace_back(this); }
void Collider::OnDisable() { std::erase(EnabledColliders(), this); }

}  // namespace Platform
