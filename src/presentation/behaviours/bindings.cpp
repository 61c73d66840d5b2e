/*
 * Describes the behaviours of this namespace by name, with the fields, properties and methods that
 * can be reached through those names. Two helpers cover effects and motions, DescribeBehaviours
 * calls them and adds the rest, and the constant at the end hands that function over. A new
 * component has to be described in one of these functions. The strings stand apart from the C++
 * identifiers, so renaming a member in code leaves its described name as it was.
 */
#include "platform/core/describe.h"
#include "presentation/behaviours/effect_behaviours.h"
#include "presentation/behaviours/game_quality.h"
#include "presentation/behaviours/motions.h"
#include "presentation/behaviours/rich_dynamic_text.h"
#include "presentation/behaviours/rotate.h"

namespace Halmora {
namespace {

using namespace Platform;

void DescribeEffectBehaviours() {
    // The two entries for the speed act differently. Writing the field only stores the number,
    // which OnStart applies later, while the property goes through SetSpeed and multiplies the
    // running speeds at once.
    Describe<EffectControl, Component>("EffectControl")
        .Field("mSpeed", &EffectControl::mSpeed)
        .Property("Speed", &EffectControl::Speed, &EffectControl::SetSpeed);
    // Both methods take their paths as one text, such as "a&b", and the cache of found nodes stays
    // undescribed because it is filled while running.
    Describe<BoneAniControl, Component>("BoneAniControl")
        .Method("Active", &BoneAniControl::Active)
        .Method("Hide", &BoneAniControl::Hide);
    Describe<SkeletonPlayOnEnable, Component>("SkeletonPlayOnEnable");
    // RotateActive has an empty body but stays described, since templates name it. The start time
    // is left out, as OnEnable sets it anew.
    Describe<ShowSpeedControl, Component>("ShowSpeedControl")
        .Field("scaleCurve", &ShowSpeedControl::scaleCurve)
        .Method("RotateActive", &ShowSpeedControl::RotateActive);
    // OnStart reads the delay once, so a later change to the field has no effect on the pending
    // removal.
    Describe<AutoDestroy, Component>("AutoDestroy").Field("delay", &AutoDestroy::delay);
    Describe<MGEffectController, Component>("MGEffectController")
        .Method("DisableEffects", &MGEffectController::DisableEffects);
}

void DescribeMotions() {
    Describe<SwimAnimation, Component>("SwimAnimation")
        .Field("swimAngle", &SwimAnimation::swimAngle)
        .Field("swimSpeed", &SwimAnimation::swimSpeed)
        .Field("swimCurve", &SwimAnimation::swimCurve);
    Describe<Rotation, Component>("Rotation").Field("speed", &Rotation::speed);
    Describe<PlaneScreenAdapter, Component>("PlaneScreenAdapter");
    Describe<LineManager, Component>("LineManager")
        .Field("line", &LineManager::line)
        .Field("pos1", &LineManager::pos1)
        .Field("pos2", &LineManager::pos2);
}

void DescribeBehaviours() {
    DescribeEffectBehaviours();
    DescribeMotions();
    // Has nothing to set: its interval and limits are constants in the routine.
    Describe<GameQuality, Component>("GameQuality");
    Describe<Rotate, Component>("Rotate")
        .Field("speed", &Rotate::speed)
        .Field("characterTemplates", &Rotate::characterTemplates)
        .Field("selectedIndex", &Rotate::selectedIndex)
        .Method("OnNextButtonClick", &Rotate::OnNextButtonClick)
        .Method("OnPrevButtonClick", &Rotate::OnPrevButtonClick);
    Describe<RichDynamicText, Component>("RichDynamicText")
        .Field("label", &RichDynamicText::label)
        .Field("periodicScale", &RichDynamicText::periodicScale)
        .Field("phase", &RichDynamicText::phase)
        .Field("offsetScale", &RichDynamicText::offsetScale)
        .Field("amplitude", &RichDynamicText::amplitude)
        .Field("dynamicEffect", &RichDynamicText::dynamicEffect)
        .Field("monolithicChar", &RichDynamicText::monolithicChar);
}

// Constructed during static initialization, so nothing in this namespace has to call
// DescribeBehaviours by name.
const Bindings kBindings(DescribeBehaviours);

}  // namespace
}  // namespace Halmora
