/*
 * Switches badges between hidden, a plain dot and a number. One kind looks its state up by key,
 * when the key is set and again at each refresh notification; the other shows just what it is
 * handed.
 */
#include "mahjong/hall/widgets/red_point.h"

#include "mahjong/hall/player/mj_red_point_manager.h"

namespace Halmora {

using namespace Platform;

void RedPointViewCommon::OnCreate() {
    HostUIBase::OnCreate();
    Notification::Listen(MJRedPointManager::kRefresh, {this, &RedPointViewCommon::Refresh}, this);
}

void RedPointViewCommon::SetParam(const Value& key) {
    CurrentKey = key.ToString();
    Refresh();
}

void RedPointViewCommon::Refresh(Args) {
    red_data = MJRedPointManager::Instance()->GetRedDotData(CurrentKey);
    const auto [showType, count] = red_data.value_or(RedDotData());
    // A "num" counter at 0 shows nothing, and a "bin" one shows its dot only at exactly 1.
    const bool showsNumber = showType == "num" && count > 0;
    Item("ui_redPoint_1")->SetActive(showType == "bin" && count == 1);
    Item("ui_redPoint_2")->SetActive(showsNumber);
    if (showsNumber) GetUIComponent<Label>("ui_numTxt")->SetText(ToText(count));
}

void RedPoint::SetParam(const Value& objs) { RefreshUI(objs.Is<Param>() ? objs.As<Param>() : Param()); }

void RedPoint::RefreshUI(const Param& value) {
    param = value;
    // Here 0 counts as a number and is shown; only a negative one, such as the default -1, gives
    // the plain dot. Without `isRed` all three parts are hidden.
    const bool showsNumber = param.isRed && param.redNum >= 0;
    redObj->Node()->SetActive(param.isRed && !showsNumber);
    redNumObj->Node()->SetActive(showsNumber);
    redNumText->Node()->SetActive(showsNumber);
    if (showsNumber) redNumText->SetText(ToText(param.redNum));
}

}  // namespace Halmora
