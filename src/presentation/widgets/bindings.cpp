/*
 * Registers the small widget components under the names by which they are known outside C++, each
 * with its base type and the members to be reached by name. One constant at the end hands
 * DescribeSmallWidgets over, and that function calls the two others. A member that is not listed
 * here is not registered by this code, so a new field or method needs its own entry.
 */
#include "platform/core/describe.h"
#include "presentation/widgets/data_holders.h"
#include "presentation/widgets/scene_object_list.h"
#include "presentation/widgets/small_widgets.h"
#include "presentation/widgets/subscribe_buttons.h"

namespace Halmora {
namespace {

using namespace Platform;

// The strings are looked up from outside C++, so renaming a member leaves its string as it is.
void DescribeSubscribeButtons() {
    Describe<SubscribeButton, Component>("SubscribeButton")
        .Field("button", &SubscribeButton::button)
        .Method("OnButtonClick", &SubscribeButton::OnButtonClick);
    // The item's button and rectangle are left out, as OnCreate fills them from the components
    // beside it. GetButtonRect still gives access to the rectangle.
    Describe<SubscribeButtonGroupItem, Component>("SubscribeButtonGroupItem")
        .Field("type", &SubscribeButtonGroupItem::type)
        .Method("TriggerButtonClick", &SubscribeButtonGroupItem::TriggerButtonClick)
        .Method("GetButtonType", &SubscribeButtonGroupItem::GetButtonType)
        .Method("GetButtonRect", &SubscribeButtonGroupItem::GetButtonRect)
        .Method("ButtonEnable", &SubscribeButtonGroupItem::ButtonEnable);
    // Both State members change at run time: OnStart finds the camera, and the two methods switch
    // the flag.
    Describe<SubscribeButtonGroup, Component>("SubscribeButtonGroup")
        .Field("_buttons", &SubscribeButtonGroup::_buttons)
        .State("_camera", &SubscribeButtonGroup::_camera)
        .State("_isOffTouchEnd", &SubscribeButtonGroup::_isOffTouchEnd)
        .Method("TurnOnTouchEnd", &SubscribeButtonGroup::TurnOnTouchEnd)
        .Method("TurnOffTouchEnd", &SubscribeButtonGroup::TurnOffTouchEnd);
}

void DescribeDataHolders() {
    // GetCacheObject is overloaded, so its plain address would be ambiguous. Each lambda picks one
    // overload by its argument type, and both are registered under the one name.
    Describe<SceneObjectList, Component>("SceneObjectList")
        .Field("CacheObjects", &SceneObjectList::CacheObjects)
        .Method("GetCacheObject",
                [](SceneObjectList& self, std::string_view name) { return self.GetCacheObject(name); })
        .Method("GetCacheObject", [](SceneObjectList& self, int index) { return self.GetCacheObject(index); });
    Describe<EventMaker, Component>("EventMaker")
        .Field("EventName", &EventMaker::EventName)
        .Field("EventParam", &EventMaker::EventParam);
    Describe<CustomTile, Component>("CustomTile")
        .Field("TileType", &CustomTile::TileType)
        .Field("ItemId", &CustomTile::ItemId)
        .Field("Params", &CustomTile::Params);
    Describe<ZuvozImageAdapter, Component>("ZuvozImageAdapter")
        .Field("SetNativeSize", &ZuvozImageAdapter::SetNativeSize)
        .Field("SetLocalScale", &ZuvozImageAdapter::SetLocalScale)
        .Field("LocalScale", &ZuvozImageAdapter::LocalScale)
        .Field("SetAnchoredPosition", &ZuvozImageAdapter::SetAnchoredPosition)
        .Field("AnchoredPosition", &ZuvozImageAdapter::AnchoredPosition)
        .Field("SetAnchorMin", &ZuvozImageAdapter::SetAnchorMin)
        .Field("AnchorMin", &ZuvozImageAdapter::AnchorMin)
        .Field("SetAnchorMax", &ZuvozImageAdapter::SetAnchorMax)
        .Field("AnchorMax", &ZuvozImageAdapter::AnchorMax)
        .Field("SetDeltaSize", &ZuvozImageAdapter::SetDeltaSize)
        .Field("DeltaWidth", &ZuvozImageAdapter::DeltaWidth)
        .Field("DeltaHeight", &ZuvozImageAdapter::DeltaHeight);
    Describe<ShortcutButton, Component>("ShortcutButton").Method("AddShortcut", &ShortcutButton::AddShortcut);
    // It has no members, but the type still needs its entry, because templates name it.
    Describe<InputFieldSelectHandler, Component>("InputFieldSelectHandler");
}

void DescribeSmallWidgets() {
    DescribeSubscribeButtons();
    DescribeDataHolders();
    // The base is RawImage here, not Component. The slider is not listed, because the widget finds
    // it itself among its ancestors.
    Describe<BloodSlider, RawImage>("BloodSlider");
    Describe<GalleryScroll, Component>("GalleryScroll")
        .State("isDraging", &GalleryScroll::isDraging)
        .State("OnEndDragCallback", &GalleryScroll::OnEndDragCallback);
    Describe<HoverHighlight, Component>("HoverHighlight").Field("highlight", &HoverHighlight::highlight);
    // OnSliderMoved is not listed, as OnCreate subscribes it to the slider directly.
    Describe<SliderBehaviourScript, Component>("SliderBehaviourScript")
        .Field("text", &SliderBehaviourScript::text)
        .Field("slider", &SliderBehaviourScript::slider)
        .Method("SetText", &SliderBehaviourScript::SetText);
}

// It is constructed with the other statics of the program, so no function here has to be called by
// hand.
const Bindings kBindings(DescribeSmallWidgets);

}  // namespace
}  // namespace Halmora
