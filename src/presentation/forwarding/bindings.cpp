/*
 * Registers the forwarding components with the platform's type descriptions, tying text names to
 * member pointers. One function covers the animation side and the other the input side, and the
 * array at the end hands both to Bindings. The strings are separate from the C++ names, so
 * renaming a member leaves its text name as it was.
 */
#include "platform/core/describe.h"
#include "presentation/forwarding/animator_extensions.h"
#include "presentation/forwarding/input_forwarders.h"
#include "presentation/forwarding/ui_raycaster.h"

namespace Halmora {

using namespace Platform;

namespace {

void DescribeAnimationEnds() {
    using Self = AnimatorExtensions;
    // A member pointer carries no default arguments, so those of Play are given again here: null
    // for the action and 0 for the layer. They have to be kept in step with the header.
    Describe<Self, Component>("AnimatorExtensions")
        .Field("isLoop", &Self::isLoop)
        .Field("aniName", &Self::aniName)
        .Field("layer", &Self::layer)
        .Method("Play", &Self::Play, {nullptr, 0})
        .Method("CurStateInfoIsState", &Self::CurStateInfoIsState)
        .Method("CurAnimationName", &Self::CurAnimationName)
        .Method("GetStateInfoLength", &Self::GetStateInfoLength)
        .Method("GetCurrentAnimationClipLength", &Self::GetCurrentAnimationClipLength)
        .Method("onAniEndAction", &Self::onAniEndAction)
        .Method("onAniEndActionSendToLua", &Self::onAniEndActionSendToLua)
        .Method("onPlayEffect", &Self::onPlayEffect);
    // This type derives from Component and not from AnimatorExtensions, so its method of the same
    // name needs an entry of its own.
    Describe<MJTimeLineEvent, Component>("MJTimeLineEvent")
        .Method("onAniEndActionSendToLua", &MJTimeLineEvent::onAniEndActionSendToLua);

    auto effects = Describe<ModelEffect, Component>("ModelEffect").Method("ClearEffect", &ModelEffect::ClearEffect);
    // The six names lead to one method, so PlayEffect3 with "a;b" does just what PlayEffect does
    // with it.
    for (const char* name : {"PlayEffect", "PlayEffect1", "PlayEffect2", "PlayEffect3", "PlayEffect4", "PlayEffect5"}) {
        effects.Method(name, &ModelEffect::PlayEffect);
    }
}

}  // namespace

// Has to stay outside the unnamed namespace. UIRaycaster befriends Halmora::DescribeForwarders,
// and a function of that name with internal linkage would be a different one, with no access to
// `_monitorElements`.
void DescribeForwarders() {
    Describe<BehaviourEvent, Component>("BehaviourEvent")
        .State("OnBeginDragCallback", &BehaviourEvent::OnBeginDragCallback)
        .State("OnEndDragCallback", &BehaviourEvent::OnEndDragCallback)
        .State("OnDragCallback", &BehaviourEvent::OnDragCallback)
        .State("OnPointerDownCallback", &BehaviourEvent::OnPointerDownCallback)
        .State("OnPointerUpCallback", &BehaviourEvent::OnPointerUpCallback)
        .State("OnPointerExitCallback", &BehaviourEvent::OnPointerExitCallback)
        .State("OnPointerClickCallback", &BehaviourEvent::OnPointerClickCallback)
        .State("OnSubmitCallback", &BehaviourEvent::OnSubmitCallback)
        .State("CollisionEnter2DCallback", &BehaviourEvent::CollisionEnter2DCallback)
        .State("TriggerEnter2DCallback", &BehaviourEvent::TriggerEnter2DCallback)
        .State("CollisionEnterCallback", &BehaviourEvent::CollisionEnterCallback)
        .State("TriggerEnterCallback", &BehaviourEvent::TriggerEnterCallback);
    Describe<ButtonListener, Component>("ButtonListener")
        .State("OnPointDown", &ButtonListener::OnPointDown)
        .State("OnPointUp", &ButtonListener::OnPointUp)
        .State("OnPointExit", &ButtonListener::OnPointExit)
        .State("OnPointClick", &ButtonListener::OnPointClick);
    Describe<UIRaycaster, Component>("UIRaycaster")
        .State("_monitorElements", &UIRaycaster::_monitorElements)
        .State("BreakEvent", &UIRaycaster::BreakEvent)
        .Method("AddMonitorElement", &UIRaycaster::AddMonitorElement);
}

// The elements are built in order during static initialisation, so the animation types are handed
// over before the input types.
static const Bindings kBindings[] = {Bindings(DescribeAnimationEnds), Bindings(DescribeForwarders)};

}  // namespace Halmora
