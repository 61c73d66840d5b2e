/*
 * Registers the components of the table's effects under text names, with the fields and methods
 * that can be reached by name. One function describes them all, and a global object hands it over.
 * A member pointer that no longer matches fails to compile, but a changed string does not, so the
 * strings must stay in step with the keyframes and templates that use them.
 */
#include "fishing/table/effects/animation_events.h"
#include "fishing/table/effects/boss_follower.h"
#include "fishing/table/effects/effect_behaviours.h"
#include "fishing/table/effects/keyframe_hooks.h"
#include "fishing/table/effects/quality_switches.h"
#include "platform/core/describe.h"

namespace Fish {
namespace {

using namespace Platform;

void DescribeTableEffects() {
    // Every public method is listed, even the two empty Boss_1403 ones, so that a keyframe naming
    // them still finds something to call. SoundHere is private and is reached through the others.
    Describe<AnimationEvents, Component>("AnimationEvents")
        .Method("PlayBulletTimeEffect", &AnimationEvents::PlayBulletTimeEffect)
        .Method("PlayBulletTimeEffectEvent", &AnimationEvents::PlayBulletTimeEffectEvent)
        .Method("PlayBossEvent", &AnimationEvents::PlayBossEvent)
        .Method("DestroySelf", &AnimationEvents::DestroySelf)
        .Method("playAudioEffect", &AnimationEvents::playAudioEffect)
        .Method("playAudioEffectStr", &AnimationEvents::playAudioEffectStr)
        .Method("PerspectiveCameraEffect", &AnimationEvents::PerspectiveCameraEffect)
        .Method("Boss_1403_fire", &AnimationEvents::Boss_1403_fire)
        .Method("Boss_1403_start", &AnimationEvents::Boss_1403_start)
        .Method("Boss_1504_Move", &AnimationEvents::Boss_1504_Move)
        .Method("Boss_1505_Scream", &AnimationEvents::Boss_1505_Scream)
        .Method("Boss_1506_Move", &AnimationEvents::Boss_1506_Move)
        .Method("Boss_1506_Shake1", &AnimationEvents::Boss_1506_Shake1)
        .Method("Boss_1506_Shake2", &AnimationEvents::Boss_1506_Shake2)
        .Method("Boss_1508_Scream", &AnimationEvents::Boss_1508_Scream)
        .Method("Boss_1508_Shout", &AnimationEvents::Boss_1508_Shout)
        .Method("Boss_1510_shout", &AnimationEvents::Boss_1510_shout)
        .Method("Boss_1512_ScatterCoins", &AnimationEvents::Boss_1512_ScatterCoins)
        .Method("Boss_1525_Move", &AnimationEvents::Boss_1525_Move)
        .Method("Boss_1525_Rotate", &AnimationEvents::Boss_1525_Rotate)
        .Method("Boss_1525_Run", &AnimationEvents::Boss_1525_Run)
        .Method("Boss_1532_XiuXian", &AnimationEvents::Boss_1532_XiuXian)
        .Method("Boss_1532_XiuXian2", &AnimationEvents::Boss_1532_XiuXian2);

    // Not the class above, whose name ends in an s. The private playOverName is left out because
    // playAnimator writes it.
    Describe<AnimationEvent, Component>("AnimationEvent")
        .Field("cardAnimator", &AnimationEvent::cardAnimator)
        .Field("cardIndex", &AnimationEvent::cardIndex)
        .Field("customAnimationOverName", &AnimationEvent::customAnimationOverName)
        .Method("playAnimator", &AnimationEvent::playAnimator)
        .Method("onAnimationPlayOver", &AnimationEvent::onAnimationPlayOver)
        .Method("playOverStateOne", &AnimationEvent::playOverStateOne)
        .Method("playOverStateTwo", &AnimationEvent::playOverStateTwo)
        .Method("playOverStateThree", &AnimationEvent::playOverStateThree)
        .Method("flipToFaceOver", &AnimationEvent::flipToFaceOver)
        .Method("flipToBackOver", &AnimationEvent::flipToBackOver)
        .Method("CustomAnimationOver", &AnimationEvent::CustomAnimationOver)
        .Method("CustomAnimationEvent", &AnimationEvent::CustomAnimationEvent);
    // The slots are listed as State, unlike the Field entries elsewhere: they hold callbacks,
    // which the SetCallback methods fill while the game runs.
    Describe<AnimationCallback, Component>("AnimationCallback")
        .State("cb1", &AnimationCallback::cb1)
        .State("cb2", &AnimationCallback::cb2)
        .State("cb3", &AnimationCallback::cb3)
        .State("cb4", &AnimationCallback::cb4)
        .State("cb5", &AnimationCallback::cb5)
        .Method("SetCallback1", &AnimationCallback::SetCallback1)
        .Method("SetCallback2", &AnimationCallback::SetCallback2)
        .Method("SetCallback3", &AnimationCallback::SetCallback3)
        .Method("SetCallback4", &AnimationCallback::SetCallback4)
        .Method("SetCallback5", &AnimationCallback::SetCallback5)
        .Method("OnAnimationCallback1", &AnimationCallback::OnAnimationCallback1)
        .Method("OnAnimationCallback2", &AnimationCallback::OnAnimationCallback2)
        .Method("OnAnimationCallback3", &AnimationCallback::OnAnimationCallback3)
        .Method("OnAnimationCallback4", &AnimationCallback::OnAnimationCallback4)
        .Method("OnAnimationCallback5", &AnimationCallback::OnAnimationCallback5);
    // Its base is StateBehaviour and not Component, since it belongs to an animator's state and
    // not to an object.
    Describe<AnimatorSetStateZero, StateBehaviour>("AnimatorSetStateZero");

    // Levels 2 and 3 may be left unset: Apply checks each before it switches it.
    Describe<EffectLevelController, Component>("EffectLevelController")
        .Field("effectLevel_1", &EffectLevelController::effectLevel_1)
        .Field("effectLevel_2", &EffectLevelController::effectLevel_2)
        .Field("effectLevel_3", &EffectLevelController::effectLevel_3);
    // The lists need not be as long as the renderer's own: Apply copies only as many materials as
    // both have.
    Describe<MaterialLevelController, Component>("MaterialLevelController")
        .Field("renderer", &MaterialLevelController::renderer)
        .Field("materials_low", &MaterialLevelController::materials_low)
        .Field("materials_middle", &MaterialLevelController::materials_middle)
        .Field("materials_high", &MaterialLevelController::materials_high);

    using Follower = BossOnePlusOneTowardCamera;
    // The alias only shortens the pointers; the string keeps the full name. A value set for
    // _offset lasts until Init, which overwrites it. The cameras and the boss are not fields here,
    // as they come through Init.
    Describe<Follower, Component>("BossOnePlusOneTowardCamera")
        .Field("_offset", &Follower::_offset)
        .Method("Init", &Follower::Init)
        .Method("SetBossEnter", &Follower::SetBossEnter)
        .Method("SetBossExit", &Follower::SetBossExit)
        .Method("SetOffset", &Follower::SetOffset);
    using Item = BossOnePlusOneItem;
    // A plain record with no base, so it lists a constructor that takes nothing; its members then
    // start at zero.
    Describe<Item>("BossOnePlusOneItem")
        .Constructor<>()
        .Field("fishResId", &Item::fishResId)
        .Field("isPerspective", &Item::isPerspective)
        .Field("offset", &Item::offset)
        .Field("scale", &Item::scale)
        .Field("hasEnterAnim", &Item::hasEnterAnim)
        .Field("EnterAnimTime", &Item::EnterAnimTime);
    // Left at its default of 0, this holds nothing back, because OnEnable returns early for 0.001
    // or less.
    Describe<EffectDelay, Component>("EffectDelay").Field("delayTime", &EffectDelay::delayTime);
    // The default rotate is zero, so nothing turns until it is set. While setspeed is false, speed
    // is ignored and the turn depends on the frame rate. The paused flag is reached only through
    // Pause and Resume.
    Describe<EffectRotate, Component>("EffectRotate")
        .Field("rotate", &EffectRotate::rotate)
        .Field("setspeed", &EffectRotate::setspeed)
        .Field("speed", &EffectRotate::speed)
        .Method("Pause", &EffectRotate::Pause)
        .Method("Resume", &EffectRotate::Resume);
    // Unlike EffectDelay, this one acts once, from OnStart, and switches off the whole object.
    Describe<Delay, Component>("Delay").Field("delayTime", &Delay::delayTime);
    // The glowTime must be above zero, since OnUpdate divides by it. The object also needs an
    // Image, which OnStart uses without a check.
    Describe<ImageGlow, Component>("ImageGlow")
        .Field("glowImage", &ImageGlow::glowImage)
        .Field("color", &ImageGlow::color)
        .Field("glowTime", &ImageGlow::glowTime)
        .Field("intervalTime", &ImageGlow::intervalTime);
    // Nothing to set: it finds the bone and loads the mask by fixed names.
    Describe<OutLightFishMaks, Component>("OutLightFishMaks");
    // The pressed size and the duration are constants in the code, so there are no fields.
    Describe<ButtonEffect, Component>("ButtonEffect");
}

// Hands the function over while the program's globals are being built, so no other code has to
// call it. C++ does not fix the order of globals across source files, so the function should not
// lean on another file's.
const Bindings kBindings(DescribeTableEffects);

}  // namespace
}  // namespace Fish
