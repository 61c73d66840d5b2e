/*
 * Shows the matches of one play mode as cards, with tabs to change the mode. SetParam takes a
 * list: it sets curPlayMode, builds the tabs the first time, brings the selected tab in line and
 * fills the cards. A tab does not change the cards itself; it asks StandardManager, whose answer
 * comes back through SetParam. Clicking a card signs up for its match.
 */
#include "mahjong/features/target_match/standard_match_entry_view.h"

#include "mahjong/features/target_match/standard_manager.h"
#include "platform/ui/widgets/toggle_group.h"
#include "presentation/forwarding/animator_extensions.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

struct CardColors {
    const char* name;
    const char* details;
};

/// By style, from 1.
constexpr std::array<CardColors, 2> bgConfig{{{"c65c39", "ffe3cb"}, {"c94745", "fcd8d8"}}};
constexpr size_t kCardsInFirstStyle = 3;

// Colored("c65c39", "Cup") gives "<color=#c65c39>Cup</color>".
std::string Colored(const char* color, const std::string& text) {
    return fmt::format("<color=#{}>{}</color>", color, text);
}

// Relies on BuildTabs having stored a PlayModeListItem in the tab's data.
std::string PlayModeOf(const Ref<BaseLeftTab>& tab) { return tab->param.data.As<PlayModeListItem>().playMode; }

}  // namespace

void StandardMatchEntryView::OnCreate() {
    CompetitionWindow::OnCreate();
    OpenTopBar("StandardMatchEntryView");
    AddButtonListener(Item("ui_btn_help"), {this, &StandardMatchEntryView::OnClickHelp});
    AddButtonListener(Item("ui_button_back"), {this, &UIBase::DestroyUI});
}

void StandardMatchEntryView::SetParam(const Value& objs) {
    const auto entryResult = RecordIn<StandardMatchResult>(objs);
    if (!entryResult) return;
    // Set before a tab is selected: OnTogglePlayModeTab compares against it, so selecting the tab
    // of this list does not ask for the list again.
    curPlayMode = entryResult->playMode;
    if (!std::exchange(isInitTabs, true)) BuildTabs(entryResult->playModeList);
    // A list may come after the player has left its tab, and its cards must not pass for another mode's.
    for (const auto& tab : Item("ui_entry_tab_content")->GetComponentsInChildren<BaseLeftTab>()) {
        if (PlayModeOf(tab) == curPlayMode && !tab->toggle->IsOn()) tab->SetSelect(true);
    }

    GetUIComponent<AnimatorExtensions>("ui_scroll")->Play("StandardMatchEntryView_huadong");
    std::vector<TargetMatchListItem>& matches = entryResult->targetMatchList;
    // Indices 0 to 2 get style 1 and the rest style 2, so five matches are styled 1, 1, 1, 2, 2.
    // This has to come before FillCells, because the cell uses bgIndex for its picture and, less
    // 1, as its index into bgConfig.
    for (size_t i = 0; i < matches.size(); ++i) matches[i].bgIndex = i < kCardsInFirstStyle ? 1 : 2;
    FillCells(entryItems, "ui_entry_content", "StandardMatchEntryCell", matches);
}

void StandardMatchEntryView::BuildTabs(const std::vector<PlayModeListItem>& modes) {
    // A single mode shows its name in place of the tabs.
    const bool isAlone = modes.size() == 1;
    SetShown("ui_entry_tab", !isAlone);
    SetShown("ui_node_entry_playmode", isAlone);
    if (isAlone) return SetText("ui_entry_playmode", modes[0].playModeName);

    BaseLeftTab::Param param;
    param.toggleGroup = GetUIComponent<ToggleGroup>("ui_entry_tab_content");
    param.onSelCbFun = {this, &StandardMatchEntryView::OnTogglePlayModeTab};
    for (const PlayModeListItem& mode : modes) {
        param.title = mode.playModeName;
        // The same param serves each tab in turn: the group and callback are shared, and the title
        // and data are replaced.
        param.data = Value(mode);
        const auto tab = InstantiateInto("ui_entry_tab_content", "StandardMatchEntryTab", Value(param));
        if (mode.playMode == curPlayMode) tab.As<BaseLeftTab>()->SetSelect(true);
    }
}

void StandardMatchEntryView::OnTogglePlayModeTab(const Ref<BaseLeftTab>& tab, bool isOn) {
    const std::string playMode = PlayModeOf(tab);
    // Turning a tab off does nothing, and curPlayMode keeps its value until the new list reaches
    // SetParam.
    if (isOn && playMode != curPlayMode) StandardManager::Instance()->OnOpenEntryView({playMode});
}

void StandardMatchEntryView::OnClickHelp() { StandardManager::Instance()->OnOpenRuleView({0}); }

void StandardMatchEntryCell::OnCreate() {
    CompetitionWindow::OnCreate();
    AddButtonListener(Item("ui_img_bg"), {this, &StandardMatchEntryCell::OnClickBg});
}

void StandardMatchEntryCell::SetParam(const Value& objs) {
    entryItemResult = RecordIn<TargetMatchListItem>(objs);
    if (!entryItemResult) return;
    const TargetMatchListItem& match = *entryItemResult;
    SetPreloadedPicture("ui_img_bg", fmt::format("standard_entry_bg_{}", match.bgIndex));
    SetPicture(Item("ui_img_reward"), match.rewardUrl);

    const CardColors& colors = At(bgConfig, match.bgIndex - 1);
    SetText("ui_text_name", Colored(colors.name, match.matchName));
    SetText("ui_text_max", Colored(colors.details, match.rewardDesc));
    SetText("ui_text_people_num", Colored(colors.details, ToText(match.currentPlayerCount)));

    // A fee count of 0 means free entry, which hides the fee node and changes the label.
    const bool isFree = match.signUpFee.count == 0;
    SetShown("ui_node_sign_up", !isFree);
    SetText("ui_text_entry_name", isFree ? "免费报名" : "报名");
    SetText("ui_text_sign_up_count", match.signUpFee.desc);
}

void StandardMatchEntryCell::OnClickBg() {
    // Without a match read from the parameter, a click does nothing.
    if (entryItemResult) StandardManager::Instance()->SendSignUp(entryItemResult->matchId);
}

}  // namespace Halmora
