/*
 * Lets effects and models change playback speed, show what hangs from bones, restart skeletons and
 * bend the game's time. Most of it acts on components found below the object at the moment of the
 * call, so what is added later is not affected.
 */
#include "presentation/behaviours/effect_behaviours.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/animation/skeleton/skeleton_renderer.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"

namespace Halmora {

using namespace Platform;

void EffectControl::SetSpeed(float value) {
    mSpeed = value;
    // Speeds are multiplied, not replaced: setting 2 and then 3 plays at 6 times the first speed,
    // though Speed returns 3. After a 0, no later factor brings the speeds back.
    for (const auto& player : GetComponentsInChildren<ClipPlayer>(true)) {
        for (const Ref<ClipState>& state : player->States()) state->speed *= mSpeed;
    }
    for (const auto& animator : GetComponentsInChildren<Animator>(true)) animator->speed *= mSpeed;
    for (const auto& particles : GetComponentsInChildren<ParticleSystem>(true)) particles->simulationSpeed *= mSpeed;
    for (const auto& skeleton : GetComponentsInChildren<SkeletonGraphic>(true)) skeleton->timeScale *= mSpeed;
}

void BoneAniControl::SetChildrenActive(std::string_view paths, bool active) {
    for (const std::string& path : Split(paths, '&')) {
        // Found nodes are remembered by path; a path that gave nothing is looked up again on the
        // next call.
        if (!ValueOr(nodes, path)) nodes[path] = Node()->Find(path);
        const Ref<SceneObject> bone = nodes[path];
        if (!bone) continue;
        // Only the children change, so the bone itself stays active and can go on moving.
        for (const Ref<SceneObject>& child : bone->Children()) child->SetActive(active);
    }
}

void SkeletonPlayOnEnable::OnEnable() {
    for (const auto& skeleton : GetComponentsInChildren<SkeletonRenderer>()) {
        const std::string name = skeleton->animationName;
        // Skeletons without a state or a named animation are left as they are.
        if (skeleton->HasAnimationState() && !name.empty()) skeleton->SetAnimation(0, name, skeleton->loop);
    }
    for (const auto& graphic : GetComponentsInChildren<SkeletonGraphic>()) graphic->Initialize(true);
}

void ShowSpeedControl::OnEnable() {
    Clock::SetTimeScale(1);
    // The curve starts from 0 at each enabling.
    time = Clock::Time();
}

void ShowSpeedControl::OnUpdate() {
    // Subtracts as double before narrowing, which keeps small steps exact even after a long run.
    Clock::SetTimeScale(scaleCurve.Evaluate(static_cast<float>(Clock::Time() - time)));
}

// The scale is global and would otherwise keep the curve's last value after this component stops.
void ShowSpeedControl::OnDisable() { Clock::SetTimeScale(1); }

}  // namespace Halmora
