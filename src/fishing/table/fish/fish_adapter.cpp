/*
 * Picks the artwork's local angles and scale from its parent's heading: 180 takes the configured
 * ones, 45 the neutral ones.
 */
#include "fishing/table/fish/fish_adapter.h"

namespace Fish {

void FishAdapter::Setup() {
    const Ref<SceneObject> node = Node();
    const Ref<SceneObject> mover = node->Parent();
    const float heading = mover ? mover->EulerAngles().z : 0;
    const bool headsRight = heading > 90 && heading < 270;
    node->SetLocalEulerAngles(headsRight ? angles : Vec3(0));
    node->SetLocalScale(headsRight ? scales : Vec3(1));
}

}  // namespace Fish
