/*
 * Registers the hall's widgets, their parameter types and some of their methods under text names,
 * grouped by kind into five functions. Each function is handed to a Bindings object in the array
 * at the end; nothing here calls one directly. The registered names are texts apart from the C++
 * identifiers, so renaming a member in C++ leaves its registered name as it was, while editing a
 * text changes the name that users of the binding must give.
 */
#include "mahjong/hall/widgets/base_left_tab.h"
#include "mahjong/hall/widgets/common_item_host.h"
#include "mahjong/hall/widgets/common_left_tab_host.h"
#include "mahjong/hall/widgets/common_web_view.h"
#include "mahjong/hall/widgets/exit_confirm_dialog.h"
#include "mahjong/hall/widgets/mj_radar_chart.h"
#include "mahjong/hall/widgets/scroll_view_ext.h"
#include "mahjong/hall/widgets/tip_dialog.h"
#include "mahjong/hall/widgets/toggle_child_ctrl.h"
#include "platform/core/describe.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

void DescribeDialogs() {
    // Registered by name alone: none of its members is listed.
    Describe<TipDialogParams>("TipDialogParams");
    Describe<TipDialog, HostUIBase>("TipDialog")
        .State("param", &TipDialog::param)
        .State("closeAction", &TipDialog::closeAction);
    // Both variants name TipDialog as their base and list nothing of their own; param and
    // closeAction are registered on TipDialog.
    Describe<TipDialogForHost, TipDialog>("TipDialogForHost");
    Describe<TipDialogForScript, TipDialog>("TipDialogForScript");
    Describe<ExitConfirmDialog, Component>("ExitConfirmDialog")
        .Method("ExitGame", &ExitConfirmDialog::ExitGame)
        .Method("Close", &ExitConfirmDialog::Close);
    Describe<CommonWebView, HostUIBase>("CommonWebView").State("webView", &CommonWebView::webView);
}

void DescribeBadges() {
    Describe<RedPointViewCommon, HostUIBase>("RedPointViewCommon");
    // The nested type gets a flat name, and data is the one member listed.
    Describe<RedPoint::Param>("RedPointParam").Field("data", &RedPoint::Param::data);
    Describe<RedPoint, HostUIBase>("RedPoint")
        .Field("redObj", &RedPoint::redObj)
        .Field("redNumObj", &RedPoint::redNumObj)
        .Field("redNumText", &RedPoint::redNumText)
        .State("param", &RedPoint::param);
}

void DescribeTabs() {
    using Data = CommonLeftTabHostData;
    // The Data alias is local to this function, which lets DescribeLists use the same short name
    // for another type. The constructor without arguments is listed as well, so an instance can be
    // made first and then filled field by field.
    Describe<Data>("CommonLeftTabHostData")
        .Constructor<>()
        .Field("group", &Data::group)
        .Field("selectIndex", &Data::selectIndex)
        .Field("index", &Data::index)
        .Field("name", &Data::name)
        .Field("type", &Data::type)
        .Field("key", &Data::key)
        .Field("tagname", &Data::tagname)
        .Field("tag", &Data::tag);
    // Tabdata is a shared pointer to the data type registered just above, so the two descriptions
    // belong together.
    Describe<CommonLeftTabHost, HostUIBase>("CommonLeftTabHost").State("Tabdata", &CommonLeftTabHost::Tabdata);

    using Param = BaseLeftTab::Param;
    // isRed, redNum and title are not listed: a member added to Param does not become available by
    // name until it gets a line here.
    Describe<Param>("BaseLeftTabParam")
        .Field("toggleGroup", &Param::toggleGroup)
        .Field("onSelCbFun", &Param::onSelCbFun)
        .Field("data", &Param::data);
    // isChange and isSimulatedClick stay unlisted; the click path in C++ keeps them.
    Describe<BaseLeftTab, HostUIBase>("BaseLeftTab")
        .Field("toggle", &BaseLeftTab::toggle)
        .Field("selOnText", &BaseLeftTab::selOnText)
        .Field("selOffText", &BaseLeftTab::selOffText)
        .Field("redPoint", &BaseLeftTab::redPoint)
        .State("param", &BaseLeftTab::param);

    Describe<ToggleChildCtrl, Component>("ToggleChildCtrl")
        .Field("toggle", &ToggleChildCtrl::toggle)
        .Field("checkmark", &ToggleChildCtrl::checkmark)
        .State("childs", &ToggleChildCtrl::childs);
}

void DescribeLists() {
    using Data = CommonItemHostData;
    Describe<Data>("CommonItemHostData")
        .Constructor<>()
        .Field("purl", &Data::purl)
        .Field("itemId", &Data::itemId)
        .Field("name", &Data::name)
        .Field("count", &Data::count)
        .Field("bg_type", &Data::bg_type);
    // The three widgets are listed, but not itemData and itemShowData, which SetParam fills.
    Describe<CommonItemHost, HostUIBase>("CommonItemHost")
        .Field("ui_text_count_1", &CommonItemHost::ui_text_count_1)
        .Field("ui_text_count_2", &CommonItemHost::ui_text_count_2)
        .Field("ui_img_icon", &CommonItemHost::ui_img_icon);

    using List = ScrollViewExt;
    // One name differs from its member: _spacing is registered as "spacing". ScrollTo is
    // registered with a default argument of 0.
    Describe<List, Component>("ScrollViewExt")
        .Field("scrollobject", &List::scrollobject)
        .Field("left", &List::left)
        .Field("right", &List::right)
        .Field("top", &List::top)
        .Field("bottom", &List::bottom)
        .Field("spacing", &List::_spacing)
        .Field("RowCount", &List::RowCount)
        .Field("ColCount", &List::ColCount)
        .State("OnValueChanged", &List::OnValueChanged)
        .Method("UpdateData", &List::UpdateData)
        .Method("AppendData", &List::AppendData)
        .Method("InsertData", &List::InsertData)
        .Method("RemoveData", &List::RemoveData)
        .Method("ClearItems", &List::ClearItems)
        .Method("ScrollTo", &List::ScrollTo, {0.f})
        .Method("GetRateOfProgress", &List::GetRateOfProgress);
}

void DescribeRadarChart() {
    using Chart = MJRadarChart;
    // Members registered with a setter are written through it. vertexCount, animationDuration and
    // animateOnUpdate have none, so a write to them runs no code of the chart.
    Describe<Chart, Graphic>("MJRadarChart")
        .Field("vertexCount", &Chart::vertexCount)
        .Field("maxRadius", &Chart::maxRadius, &Chart::SetMaxRadius)
        .Field("values", &Chart::values, &Chart::SetValues)
        .Field("fillColor", &Chart::fillColor, &Chart::SetFillColor)
        .Field("borderColor", &Chart::borderColor, &Chart::SetBorderColor)
        .Field("borderWidth", &Chart::borderWidth, &Chart::SetBorderWidth)
        .Field("animationDuration", &Chart::animationDuration)
        .Field("animateOnUpdate", &Chart::animateOnUpdate);
    Describe<MJRadarChartHandler, Component>("MJRadarChartHandler")
        .Field("chart", &MJRadarChartHandler::chart)
        .Method("SetValueAt", &MJRadarChartHandler::SetValueAt)
        .Method("SetValues", &MJRadarChartHandler::SetValues);
}

// The elements are built in this order during static initialization. Nothing reads the array; it
// exists for its constructors, so a new Describe function has no effect until it is added here.
const Bindings kBindings[] = {Bindings(DescribeDialogs), Bindings(DescribeBadges), Bindings(DescribeTabs),
                              Bindings(DescribeLists), Bindings(DescribeRadarChart)};

}  // namespace

}  // namespace Halmora
