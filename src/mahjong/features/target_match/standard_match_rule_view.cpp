/*
 * Shows the rules and the player's records as two pages behind tabs in one window. pages holds the
 * page built for each tag, and curTagId names the one in view. A reply reaches SetParam, which
 * builds the page for its tag if there is none; a tab switches curTagId and asks StandardManager
 * only for a page not yet built. ShowCurrentPage then brings pages and tabs in line with curTagId.
 */
#include "mahjong/features/target_match/standard_match_rule_view.h"

#include "mahjong/features/target_match/standard_manager.h"
#include "platform/ui/widgets/toggle_group.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

struct Page {
    const char* title;
    const char* templateName;
};

/// By tag.
constexpr std::array<Page, 2> kPages{{{"规则", "StandardMathRule"}, {"战绩", "StandardMathRecord"}}};
constexpr std::array rankNames{"冠军", "第二名", "第三名", "第四名"};

}  // namespace

void StandardMatchRuleView::OnCreate() {
    CompetitionWindow::OnCreate();
    AddButtonListener(Item("ui_close"), {this, &UIBase::DestroyUI});

    BaseLeftTab::Param param;
    param.toggleGroup = GetUIComponent<ToggleGroup>("ui_left_content");
    param.onSelCbFun = {this, &StandardMatchRuleView::OnToggleTab};
    for (int32_t tag = 0; tag < std::ssize(kPages); ++tag) {
        param.title = kPages[tag].title;
        param.data = tag;
        const auto tab = InstantiateInto("ui_left_content", "CommonLeftTab5Host", Value(param));
        // The tag equals curTagId, so OnToggleTab returns at once and asks for nothing.
        if (tag == curTagId) tab.As<BaseLeftTab>()->SetSelect(true);
    }
    AniType = UI_ANI_TYPE::ScaleAni;
}

void StandardMatchRuleView::SetParam(const Value& objs) {
    const auto result = RecordIn<StandardMatchRuleResult>(objs);
    // The tag indexes kPages, so anything but 0 or 1 is turned away first.
    if (!result || result->tagId < 0 || result->tagId >= std::ssize(kPages)) return;
    // A reply that comes after the player has gone back to another page waits behind its tab.
    if (!pages.contains(curTagId)) curTagId = result->tagId;
    // A page is built once for each tag; a later reply with the same tag leaves it as it is.
    if (!pages.contains(result->tagId)) {
        pages[result->tagId] = InstantiateInto("ui_right_content", kPages[result->tagId].templateName, objs);
    }
    ShowCurrentPage();
}

void StandardMatchRuleView::OnToggleTab(const Ref<BaseLeftTab>& tab, bool isOn) {
    const auto tag = tab->param.data.As<int32_t>();
    if (!isOn || tag == curTagId) return;
    // Set before ShowCurrentPage, which for a tag without a page hides the other one, leaving the
    // space empty until the reply.
    curTagId = tag;
    ShowCurrentPage();
    if (!pages.contains(tag)) StandardManager::Instance()->OnOpenRuleView({tag});
}

void StandardMatchRuleView::ShowCurrentPage() {
    for (const auto& [tag, page] : pages) page->Node()->SetActive(tag == curTagId);
    // Records that come after the window was closed open it again, on their page.
    for (const auto& tab : Item("ui_left_content")->GetComponentsInChildren<BaseLeftTab>()) {
        // If this selection calls OnToggleTab, that finds the tag equal to curTagId and stops, so
        // the two do not call each other in a loop.
        if (tab->param.data.As<int32_t>() == curTagId && !tab->toggle->IsOn()) tab->SetSelect(true);
    }
}

void StandardMathRule::SetParam(const Value& objs) {
    const auto result = RecordIn<StandardMatchRuleResult>(objs);
    if (!result) return;
    // Cleared first, so that a second parameter replaces the text instead of adding to it.
    rule.clear();
    for (const HelpInfoItem& help : result->helpInfo)
        rule += fmt::format("【{}】\n{}。\n\n", help.title, help.description);
    refreshRule();
}

void StandardMathRecord::SetParam(const Value& objs) {
    const auto result = RecordIn<StandardMatchRuleResult>(objs);
    if (!result) return;
    SetShown("ui_img_empty", result->allRecords.empty());
    FillCells(recordCells, "ui_Content", "StandardMathRecordCell", result->allRecords);
}

void StandardMathRecordCell::SetParam(const Value& objs) {
    const auto record = RecordIn<AllRecordsItem>(objs);
    if (!record) return;
    // Ranks 1 to 4 have names: 2 reads rankNames[1], "第二名", while 0 or 5 gives an empty text.
    const bool hasName = record->ranking >= 1 && record->ranking <= std::ssize(rankNames);
    SetText("ui_text_round_name", record->matchName);
    SetText("ui_text_rank", hasName ? rankNames[record->ranking - 1] : "");
    SetText("ui_text_time", DateAndTimeText(record->timeStamp, "\n"));
    // Set before FillCells, which hands these rewards to the cells.
    for (CommonItemHostData& reward : record->rewards) reward.bg_type = 2;
    FillCells(rewardCells, "ui_node_reward", "StandardMathRecordRewardCell", record->rewards);
}

}  // namespace Halmora
