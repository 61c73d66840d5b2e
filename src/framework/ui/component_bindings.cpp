/*
 * Exposes small interface components to scripts, in four groups that the array at the end
 * registers. Each description names a type, usually with its base, and chains its members on to
 * it. Two templates cover the repeated shapes: the events of the pointer listener, and the lists
 * that are searched by index or by string. The quoted names are what scripts use, so changing one
 * breaks the scripts that use it, even if the C++ member stays.
 */
#include "framework/core/describe_singleton.h"
#include "framework/core/overload.h"
#include "framework/ui/anim_preview.h"
#include "framework/ui/dropdown_extend.h"
#include "framework/ui/empty4_raycast.h"
#include "framework/ui/object_lists.h"
#include "framework/ui/scalers.h"
#include "framework/ui/scene_object_adder.h"
#include "framework/ui/ui_event_listener.h"
#include "framework/ui/ui_localize_coordinate.h"
#include "framework/ui/ui_tag_group.h"
#include "framework/ui/vibrate_manager.h"

// The small components that templates carry.
namespace VelKit {

using namespace Platform;

namespace {

/// A script adds to the event as to any chain, or assigns it the one listener that it is to have.
template <UIEventListener::Listeners UIEventListener::*kEvent>
void DescribeEvent(Description<UIEventListener>& description, const char* name) {
    // The getter gives a view of the chain, while the setter empties the chain before it adds.
    // With three listeners in place, an assignment therefore leaves one. The event is a template
    // argument, so neither function has to capture anything.
    description.Property(
        name, [](UIEventListener& self) { return Detail::MakeChainView(self, self.*kEvent); },
        [](UIEventListener& self, UIEventListener::PointerEventDelegate listener) {
            (self.*kEvent).Clear();
            self.*kEvent += std::move(listener);
        });
}

void DescribeInput() {
    using Self = UIEventListener;
    // Kept in a variable, unlike the other descriptions, because `DescribeEvent` takes it by
    // reference to add one event at a time.
    auto listener = Describe<Self, Component>("UIEventListener");
    listener.Field("Scroll", &Self::Scroll)
        .StaticMethod("Get", &Self::Get)
        .Method("OnPointerExit", &Self::OnPointerExit);
    DescribeEvent<&Self::OnClick>(listener, "OnClick");
    DescribeEvent<&Self::PointerDown>(listener, "PointerDown");
    DescribeEvent<&Self::PointerUp>(listener, "PointerUp");
    DescribeEvent<&Self::OnBegin>(listener, "OnBegin");
    DescribeEvent<&Self::OnEnd>(listener, "OnEnd");
    DescribeEvent<&Self::OnMove>(listener, "OnMove");
    // This is the event. `OnPointerExit`, described above, is a method, and both names are visible
    // to scripts side by side.
    DescribeEvent<&Self::PointerExit>(listener, "PointerExit");

    // `ShowFunc` and `HideFunc` are callbacks for scripts to set. `Show` and `Hide` call them as
    // their last step, if they are set.
    Describe<DropdownExtend, DropDown>("DropdownExtend")
        .Field("Arrow", &DropdownExtend::Arrow)
        .State("ShowFunc", &DropdownExtend::ShowFunc)
        .State("HideFunc", &DropdownExtend::HideFunc)
        .Method("Show", &DropdownExtend::Show)
        .Method("Hide", &DropdownExtend::Hide)
        .Method("OnPointerClick", &DropdownExtend::OnPointerClick);

    // The address of an overloaded method has no single type, so `Overload<int32_t>` picks the
    // `SetColor` that takes an integer.
    Describe<Empty4Raycast, Graphic>("Empty4Raycast")
        .Field("isDraw", &Empty4Raycast::isDraw)
        .Method("SetColor", Overload<int32_t>(&Empty4Raycast::SetColor));

    DescribeSingleton<VibrateManager>("VibrateManager")
        .State("IsOpenVibrate", &VibrateManager::IsOpenVibrate)
        .Method("Init", &VibrateManager::Init)
        .Method("DoVibrate", &VibrateManager::DoVibrate);
}

void DescribeTabs() {
    Describe<UITagTrigger, Component>("UITagTrigger")
        .Method("OnTriggerToggle", &UITagTrigger::OnTriggerToggle)
        .Method("OnResetToggle", &UITagTrigger::OnResetToggle);
    // Names `UITagTrigger` as its base, so the two toggle methods are not listed again. Only the
    // sprite fields are new.
    Describe<UITagTriggerSprite, UITagTrigger>("UITagTriggerSprite")
        .Field("Target", &UITagTriggerSprite::Target)
        .Field("DefaultSprite", &UITagTriggerSprite::DefaultSprite)
        .Field("SwapSprite", &UITagTriggerSprite::SwapSprite);
    Describe<UITag, Component>("UITag")
        .Method("TriggerToggle", &UITag::TriggerToggle)
        .Method("ResetToggle", &UITag::ResetToggle);
    // `OnTriggerToggle` exists both here and on `UITagTrigger`, whereas `UITag` calls its own
    // `TriggerToggle`. These are separate methods, each bound to its own type.
    Describe<UITagGroup, Component>("UITagGroup")
        .Field("Toggles", &UITagGroup::Toggles)
        .State("OnTagChange", &UITagGroup::OnTagChange)
        .State("IsLock", &UITagGroup::IsLock)
        .Method("SetStartToggle", &UITagGroup::SetStartToggle)
        .Method("OnTriggerToggle", &UITagGroup::OnTriggerToggle);
}

void DescribeScalers() {
    // `changeSize` is listed for each of the three scalers, since they name no common scaler base
    // that could carry it.
    Describe<MCanvasScaler, CanvasScaler>("MCanvasScaler").Method("changeSize", &MCanvasScaler::changeSize);
    Describe<UIBgScaler, Component>("UIBgScaler")
        .Field("scaler", &UIBgScaler::scaler)
        .Field("isLoading", &UIBgScaler::isLoading)
        .Field("isBasePadBg", &UIBgScaler::isBasePadBg)
        .Method("changeSize", &UIBgScaler::changeSize)
        .Method("GetRealH", &UIBgScaler::GetRealH);
    Describe<UIBgSpecialScaler, Component>("UIBgSpecialScaler").Method("changeSize", &UIBgSpecialScaler::changeSize);

    using NS_SLOTS::LocalizeObject, NS_SLOTS::UILocalizeCoordinate;
    // No base is named, unlike for the components around it, so this is not described as a
    // component. `SetNativeSize` is a data member in spite of its name, which is why it is a field
    // here.
    Describe<LocalizeObject>("LocalizeObject")
        .Field("lang", &LocalizeObject::lang)
        .Field("enableAnchoredPosition", &LocalizeObject::enableAnchoredPosition)
        .Field("anchoredPosition", &LocalizeObject::anchoredPosition)
        .Field("enableScale", &LocalizeObject::enableScale)
        .Field("scale", &LocalizeObject::scale)
        .Field("SetNativeSize", &LocalizeObject::SetNativeSize);
    Describe<UILocalizeCoordinate, Component>("UILocalizeCoordinate")
        .Field("localizeList", &UILocalizeCoordinate::localizeList);
}

template <class List>
void DescribeList(const char* name) {
    // `List` must offer `CacheObjects` and a `GetCacheObject` for both an index and a string. Both
    // go under one script name. The lambdas spell out the parameter, which settles the overload,
    // and they return by value.
    Describe<List, Component>(name)
        .Field("CacheObjects", &List::CacheObjects)
        .Method("GetCacheObject", [](List& self, int32_t index) { return self.GetCacheObject(index); })
        .Method("GetCacheObject", [](List& self, const std::string& wanted) { return self.GetCacheObject(wanted); });
}

void DescribeHolders() {
    DescribeList<GetSceneObjectLists>("GetSceneObjectLists");
    DescribeList<ObjectLists>("ObjectLists");
    Describe<SceneObjectAdder, Component>("SceneObjectAdder")
        .StaticProperty("dontDestroyRoot", &SceneObjectAdder::dontDestroyRoot);
    // Lists no members of its own. The entry just makes the type known by name.
    Describe<AnimPreview::AnimPreview, Component>("AnimPreview");
}

// Each group needs an entry here. A new describing function that is left out compiles, but its
// types never reach the scripts through this array.
const Bindings kBindings[] = {Bindings(DescribeInput), Bindings(DescribeTabs), Bindings(DescribeScalers),
                              Bindings(DescribeHolders)};

}  // namespace
}  // namespace VelKit
