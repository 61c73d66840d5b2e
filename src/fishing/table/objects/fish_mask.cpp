/*
 * Passes the positions of two targets to a material on each update, and skips the update while a
 * target, the renderer or the material is missing.
 */
#include "fishing/table/objects/fish_mask.h"

namespace Fish {

using namespace Platform;

void FishMask::OnStart() {
    renderer = GetComponent<Renderer>();
    if (renderer) material = renderer->OwnMaterial();
}

void FishMask::OnUpdate() {
    static const PropertyId first("_Position");
    static const PropertyId second("_Position2");
    if (!target1 || !target2 || !renderer || !material) return;

    // Only x is divided by this object's scale: at a scale of 2, a target at x = 6 is passed as 3.
    const Vec3 stretch(Node()->LocalScale().x, 1, 1);
    material->SetVector(first, {target1->Position() / stretch, 0});
    material->SetVector(second, {target2->Position() / stretch, 0});
}

}  // namespace Fish
