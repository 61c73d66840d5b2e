/*
 * Describes the fishing game's widgets to the platform: their names and bases, and the fields and
 * methods listed for them. The work is one function, which the constant at the end hands over as
 * it is constructed. Private state, and parts that a widget finds for itself, are left out.
 */
#include "fishing/table/ui/widgets/labels.h"
#include "fishing/table/ui/widgets/net_gm_ui.h"
#include "fishing/table/ui/widgets/pointers.h"
#include "fishing/table/ui/widgets/scene_object_node.h"
#include "fishing/table/ui/widgets/ui_bubble_controller.h"
#include "fishing/table/ui/widgets/ui_touch_effect.h"
#include "platform/core/describe.h"

namespace Fish {
namespace {

using namespace Platform;

void DescribeFishingWidgets() {
    Describe<UIToggleGroup, Component>("UIToggleGroup")
        .Field("normal", &UIToggleGroup::normal)
        .Field("select", &UIToggleGroup::select)
        .Field("normalFontSize", &UIToggleGroup::normalFontSize)
        .Field("selectFontSize", &UIToggleGroup::selectFontSize)
        .Method("Refresh", &UIToggleGroup::Refresh);
    Describe<UITextFormatter, Component>("UITextFormatter").Field("format", &UITextFormatter::format);

    Describe<UIBubbleController, Component>("UIBubbleController")
        .Field("triggerButton", &UIBubbleController::triggerButton)
        .Field("bubble", &UIBubbleController::bubble)
        .Field("autoHideDelay", &UIBubbleController::autoHideDelay)
        .Method("ShowBubble", &UIBubbleController::ShowBubble)
        .Method("HideBubble", &UIBubbleController::HideBubble)
        .Method("ToggleBubble", &UIBubbleController::ToggleBubble);
    // No fields: the particles come from the first child, and the camera from the object named
    // "UIManager".
    Describe<UITouchEffect, Component>("UITouchEffect");
    Describe<UICloseController, Component>("UICloseController").Field("closeButton", &UICloseController::closeButton);
    Describe<BlockScrollDrag, Component>("BlockScrollDrag");

    Describe<TipsPointer, Component>("TipsPointer")
        .Field("title", &TipsPointer::title)
        .Field("desc", &TipsPointer::desc)
        .Field("autoHide", &TipsPointer::autoHide);
    // The base is TipsPointer, since title, desc and autoHide are declared there. The two kinds
    // differ in the events that their constructors pass to it.
    Describe<CommonTipsPointer, TipsPointer>("CommonTipsPointer");
    Describe<ActivityTipsPointer, TipsPointer>("ActivityTipsPointer");

    Describe<NetGmUI, Component>("NetGmUI")
        .Field("input", &NetGmUI::input)
        .Field("output", &NetGmUI::output)
        .Field("bC", &NetGmUI::bC)
        .Field("bcl", &NetGmUI::bcl)
        .Method("OnClearButton", &NetGmUI::OnClearButton)
        .Method("OnCloseButton", &NetGmUI::OnCloseButton)
        .Method("OnReduceButton", &NetGmUI::OnReduceButton);
    // It finds the parts it moves by the names of its siblings, so there is nothing to set.
    Describe<NetUIDrag, Component>("NetUIDrag");

    Describe<SceneObjectNode, Component>("SceneObjectNode").Field("String", &SceneObjectNode::String);
    // These three are empty classes, so the name is all there is to describe.
    Describe<UILanguageLocalizeText, Component>("UILanguageLocalizeText");
    Describe<ActivityTips, Component>("ActivityTips");
    Describe<ReddotChild, Component>("ReddotChild");
}

const Bindings kBindings(DescribeFishingWidgets);

}  // namespace
}  // namespace Fish
