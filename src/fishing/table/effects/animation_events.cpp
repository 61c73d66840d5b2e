/*
 * Carries out what animation keyframes ask for. Most methods raise an event through EventCenter,
 * for sounds, shakes and boss events; others act on the scene directly, by setting an animator's
 * speed, jolting the root or loading an effect. Objects are looked up at each call, and a lookup
 * checked for null simply skips its effect.
 */
#include "fishing/table/effects/animation_events.h"

#include "fishing/shell/asset.h"
#include "fishing/shell/event_center.h"
#include "fishing/table/actions/action_manager.h"
#include "fishing/table/ui/popup/ui_popup.h"
#include "fishing/table/ui/popup/window_base.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace Fish {

using namespace Platform;

namespace {

/// The rules read the seconds as the kind of number that each boss sends.
void ShakeScreen(const Value& seconds, float strength) {
    EventCenter::Trigger(Events::EVT_SHAKE_SCREEN, {seconds, strength});
}

}  // namespace

// Sends the node along with the name, so that the sound can be tied to this object.
void AnimationEvents::SoundHere(Text name) { EventCenter::Trigger(Events::AUDIO_PLAY_EFFECT, {name, true, Node()}); }

void AnimationEvents::playAudioEffectStr(Text name) { RequestSound(name); }

void AnimationEvents::PlayBulletTimeEffect(float speed) {
    // Nothing in this class puts the speed back, so a slowdown needs a second call to end it.
    if (const auto animator = GetComponent<Animator>()) animator->speed = speed;
}

void AnimationEvents::PlayBulletTimeEffectEvent(Text param) {
    if (const auto animator = GetComponent<Animator>()) {
        EventCenter::Trigger(Events::EVT_BOSS_BULLET_TIME, {param, animator});
    }
}

void AnimationEvents::PlayBossEvent(Text param) { EventCenter::Trigger(Events::EVT_BOSS_EVENT, {param, Node()}); }

void AnimationEvents::PerspectiveCameraEffect(Text state) {
    const Ref<SceneObject> object = Scene::Find("Camera_PerspectiveEffect");
    // The camera must be there as well as the name; an object without one is left alone.
    if (!object || !object->GetComponent<Camera>()) return;
    if (const auto animator = object->GetComponent<Animator>()) animator->Play(state);
}

void AnimationEvents::Boss_1505_Scream() {
    if (Random::Range(1, 3) == 1) SoundHere("boss_1505_scream");
}

void AnimationEvents::Boss_1506_Move() {
    SoundHere("boss_1506_move_1");
    ShakeScreen(0.6f, 0.03f);
}

void AnimationEvents::Boss_1506_Shake1(int index) {
    const Ref<SceneObject> root = Scene::Find("Root3D");
    if (!root) return;
    // Any index but 1, 2 or 3 gives a zero direction, so the sequence runs without moving
    // anything.
    const Vec2 direction = index == 1 ? Vec2(0, 1) : index == 2 ? Vec2(1, 0) : index == 3 ? Vec2(0, -1) : Vec2(0);
    const auto jolt = [&](float distance) {
        return GAction::MoveBy(0.06f, direction * distance)->Ease(EaseType::ExpoOut);
    };
    // The two relative moves cancel out: index 2 goes 0.05 to the right and 0.05 back, 0.06
    // seconds each way.
    GActionManager::Run(root, GAction::Sequence({jolt(0.05f), jolt(-0.05f)}));
}

// The 1 goes out as a whole number, while Boss_1506_Move sends a float; the Value parameter keeps
// them apart.
void AnimationEvents::Boss_1506_Shake2() { ShakeScreen(1, 0.1f); }

void AnimationEvents::Boss_1510_shout() {
    RequestSound("boss_1508_scream_1");
    ShakeScreen(2, 0.05f);
    const Ref<SceneObject> root = Scene::FindWithTag("EffectRoot");
    // The sound and the shake above do not depend on this root: without it only the visual effect
    // is left out.
    if (const Ref<SceneObject> roar = root ? Asset::LoadTemplate(root, "effect", "effect_longhou_y") : nullptr) {
        roar->SetLocalPosition(Vec3(0));
        Destroy(roar, 4);
    }
}

void AnimationEvents::Boss_1525_Rotate() { EventCenter::Trigger(Events::EVT_BOSS_YEAR_CATTLE_ROTATE); }

void AnimationEvents::Boss_1525_Run() { EventCenter::Trigger(Events::EVT_BOSS_YEAR_CATTLE_RUN, {1}); }

void AnimationEvents::Boss_1532_XiuXian() {
    RequestSound("boss_1532_xiuxian");
    PerspectiveCameraEffect("1532_xiuxian");
}

void AnimationEvents::Boss_1532_XiuXian2() { Destroy(UIPopup::Load("effect", "moyuan_scene_effect_ston", true), 5); }

}  // namespace Fish
