#include "platform/scene/ancestor_offset.h"

namespace Platform {

bool AncestorOffset::Renew(const SceneObject& object, const SceneObject& ancestor) {
    // Brought up to date, every object on the way is unmarked, and so its next change counts as a move.
    object.LocalToWorld();
    Vec3 point(0);
    const SceneObject* link = &object;
    for (; link && link != &ancestor; link = link->parent) point = link->ToParent(point);
    if (!link) return false;
    madeFor = &object;
    madeIn = &ancestor;
    madeAt = SceneObject::placementEpoch;
    offset = point;
    return true;
}

}  // namespace Platform
