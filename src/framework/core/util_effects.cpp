#include "framework/core/util.h"
#include "framework/ui/clipping/clips.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles/particle_attractor.h"
#include "platform/animation/particles/particle_graphic.h"
#include "platform/animation/particles/particle_renderer.h"
#include "platform/core/log.h"

namespace VelKit {

using namespace Platform;

float Util::ParticleSystemLength(Node transform) {
    float longest = 0;
    for (const Ref<ParticleSystem>& system : transform->GetComponentsInChildren<ParticleSystem>()) {
        if (!system->emissionEnabled) continue;
        if (system->loop) return -1;
        const float lifetime = std::max(system->startLifetime.x, system->startLifetime.y);
        const float run = system->rateOverTime <= 0 ? lifetime : std::max(system->duration, lifetime);
        longest = std::max(longest, system->startDelay + run);
    }
    return longest;
}

void Util::UpdateItemFlyTexture(Node item, const Ref<Texture>& texture) {
    if (!item || !texture) return;
    if (const auto graphic = item->GetComponent<ParticleGraphic>()) return graphic->SetTexture(texture);
    item->GetComponent<ParticleRenderer>()->OwnMaterial()->SetMainTexture(texture);
}

void Util::UpdateItemFlyCount(Node item, int32_t count) {
    const auto system = item->GetComponent<ParticleSystem>();
    if (system->bursts.empty()) return Platform::Log::Warning("No bursts found in the ParticleSystem!");
    system->bursts.front().count = count;
}

void Util::UpdateItemFlySpeed(Node attractor, float speed) {
    attractor->GetComponent<ParticleAttractor>()->maxSpeed = speed;
}

bool Util::ContainsParam(const Ref<Animator>& anim, std::string_view paramName) {
    return anim->HasParameter(paramName);
}

void Util::UpdateClip(Node obj) {
    if (const auto clip = obj->GetComponent<EffectClip>()) clip->UpdateClip();
    if (const auto clip = obj->GetComponent<MeshClip>()) clip->UpdateClip();
    if (const auto clip = obj->GetComponent<MeshClipWithBlock>()) clip->UpdateClip();
}

void Util::UpdateMaskClip(Node obj, Node baseNode) {
    if (const auto clip = obj->GetComponent<MaskClip>()) clip->UpdateClip(baseNode);
}

void Util::UpdateSkeletonClip(Node obj) {
    if (const auto clip = obj->GetComponent<SkeletonClip>()) clip->UpdateClip();
}

}  // namespace VelKit
