/*
 * Describes the popup classes to the platform under their names, with their base classes and
 * chosen members. The constant `kBindings` hands the function over when it is constructed, so
 * nothing here calls it directly. A renamed member or a changed base class has to be followed
 * here.
 */
#include "fishing/table/ui/popup/back_key.h"
#include "fishing/table/ui/popup/message_box.h"
#include "fishing/table/ui/popup/message_tip.h"
#include "fishing/table/ui/popup/ui_popup.h"
#include "platform/core/describe.h"

namespace Fish {
namespace {

using namespace Platform;

void DescribePopups() {
    Describe<UIPopupProperty, Component>("UIPopupProperty")
        .Field("order", &UIPopupProperty::order)
        .Field("depth", &UIPopupProperty::depth)
        .State("nodeName", &UIPopupProperty::nodeName);
    Describe<UIPopup, Component>("UIPopup").State("canvas", &UIPopup::canvas);

    Describe<BackKey, Component>("BackKey");
    Describe<WindowBase, Component>("WindowBase")
        .Field("anchor", &WindowBase::anchor)
        .Method("CloseWindow", &WindowBase::CloseWindow);
    Describe<MessageBox, WindowBase>("MessageBox");
    Describe<MessageTip, Component>("MessageTip");
}

const Bindings kBindings(DescribePopups);

}  // namespace
}  // namespace Fish
