/*
 * Holds small independent behaviours for effects: delays, turning, a glint, a light mask and a
 * button's press. They share no state. The timed ones set things up in OnEnable or OnStart and
 * leave the rest to a delayed or repeating call, while OnUpdate does the work of each frame.
 */
#include "fishing/table/effects/effect_behaviours.h"

#include "fishing/shell/asset.h"
#include "fishing/table/actions/action_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/core/clock.h"
#include "platform/packages/find_shader.h"
#include "platform/ui/image.h"

namespace Fish {

using namespace Platform;

void EffectDelay::OnEnable() {
    if (delayTime <= 0.001f) return;
    SetRunning(false);
    // The captured reference keeps the component alive until the call; OnDisable stops the call if
    // the object goes first.
    pending = CallAfter(delayTime, [self = Ref(this)] { self->SetRunning(true); });
}

void EffectDelay::OnUpdate() {
    // Without this check the particles would be paused again after the delay is over.
    if (!pending.IsRunning()) return;
    // A system that comes later on the object is enabled after this component, and then starts by itself.
    if (const auto particles = GetComponent<ParticleSystem>(); particles && particles->IsPlaying()) particles->Pause();
}

void EffectDelay::SetRunning(bool isRunning) {
    // Children are switched off whole, but the node itself must stay active for this component, so
    // its own animators and particles are handled one by one.
    for (const Ref<SceneObject>& child : Node()->Children()) child->SetActive(isRunning);
    for (const Ref<Animator>& animator : Node()->GetComponents<Animator>()) animator->SetEnabled(isRunning);
    if (const auto particles = GetComponent<ParticleSystem>()) isRunning ? particles->Play() : particles->Pause();
}

void EffectRotate::OnUpdate() {
    if (!isPaused && rotate != Vec3(0)) Node()->Rotate(setspeed ? rotate * Clock::DeltaTime() * speed : rotate);
}

void Delay::OnStart() {
    Node()->SetActive(false);
    // Holds the object itself, to switch it back on after the line above has hidden it.
    CallAfter(delayTime, [object = Node()] { object->SetActive(true); });
}

void ImageGlow::OnStart() {
    constexpr char kShader[] = "UI/Effect/LightBurst";
    const Ref<Shader> shader = FindShader(kShader);
    Require(shader, kShader);
    // A material of its own, so that moving this glint does not move those of other images.
    material = Make<Material>(shader);
    material->SetTexture("_GlowTex", glowImage);
    material->SetColor("_GlowColor", color);
    GetComponent<Image>()->SetMaterial(material);
    // With both times at 1, a sweep starts at 0, 2 and 4 seconds.
    CallRepeating(glowTime + intervalTime, glowTime + intervalTime, {this, &ImageGlow::Restart});
}

void ImageGlow::OnUpdate() {
    // Past glowTime the timer stands still, which makes the pause until Restart sets it to 0.
    if (!material || timer > glowTime) return;
    timer += Clock::DeltaTime();
    // The offset runs from 0.5 to about -0.5: a quarter of the way through it is 0.25.
    material->SetVector("_GlowUV", {0.5f - timer / glowTime, 0, 0, 0});
}

void OutLightFishMaks::OnCreate() {
    bone = Node()->Find("DieAction/fish_dly/Bone001/Bone013/Bone014/Bone015/Bone016/Bone017/Bone018/Bone019/Bone020");
}

void OutLightFishMaks::OnStart() { mask = Asset::LoadTemplate({}, "effect", "LightFishMask"); }

void OutLightFishMaks::OnUpdate() {
    constexpr float kMaskDepth = 990;
    // Only x and y follow the bone; the depth is fixed.
    if (mask && bone) mask->SetPosition({Vec2(bone->Position()), kMaskDepth});
}

void OutLightFishMaks::OnDisable() {
    if (!mask) return;
    // The mask outlives the fish by 1.5 seconds, so that this state has time to play.
    if (const auto animator = mask->GetComponent<Animator>()) animator->Play("Dark2Day", 0, 0.f);
    Destroy(mask, 1.5f);
}

void ButtonEffect::ScaleTo(float scale) { GActionManager::Run(Node(), GAction::ScaleTo(1.f / 6, scale, scale, 1)); }

}  // namespace Fish
