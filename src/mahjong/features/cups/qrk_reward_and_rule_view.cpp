/*
 * Switches between a cup's page of rewards and its page of rules, loading each when it is first
 * needed. SetParam and the tab events both lead to RefreshRightContent, which records the chosen
 * key and then shows or opens the page. A loaded page arrives in a callback, and visibility is
 * worked out again from the key that is current by then. The rules page writes its paragraphs one
 * by one in a routine that can be taken up again.
 */
#include "mahjong/features/cups/qrk_reward_and_rule_view.h"

#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kTabType[] = "QrkRewardAndRuleView";
constexpr float kRuleWidth = 770;

}  // namespace

void QrkRewardAndRuleView::OnCreate() {
    CupWindow::OnCreate();
    AniType = UI_ANI_TYPE::ScaleAni;
    BindClose("ui_close");
}

void QrkRewardAndRuleView::OnEnable() {
    CupWindow::OnEnable();
    Notification::Listen(CommonLeftTabHostEvent::EVENT_COMMON_LEFT_TAB_TOGGLE, {this, &QrkRewardAndRuleView::OnLeftTab},
                         this);
}

void QrkRewardAndRuleView::OnDisable() {
    CupWindow::OnDisable();
    Notification::RemoveAll(this);
}

void QrkRewardAndRuleView::SetParam(const Value& objs) {
    // An empty parameter keeps the current tab, which at first is the one for rewards.
    if (const std::string tab = objs.ToString(); !tab.empty()) currentSelectTab = tab;
    // The title and tabs are made once; later calls only change the content on the right.
    if (std::exchange(isFirst, false)) {
        SetText("ui_title", isQRK ? "雀王杯说明" : "群英杯说明");
        OpenTabs("ui_left_content", "CommonLeftTabHost", kTabType, {{REWARD_TAB, "赛季奖励"}, {RULE_TAB, "规则说明"}},
                 currentSelectTab);
    }
    RefreshRightContent(currentSelectTab);
}

void QrkRewardAndRuleView::OnLeftTab(Args args) {
    const auto tab = RecordIn<CommonLeftTabHostData>(args[0]);
    if (tab && tab->type == kTabType) RefreshRightContent(tab->index);
}

void QrkRewardAndRuleView::RefreshRightContent(const std::string& key) {
    // Must come before ShowSelectedPage, which compares both pages with this key.
    currentSelectTab = key;
    ShowSelectedPage();

    // There is none when the play mode changed while it was being fetched.
    const auto cached = Cup()->GetRuleResult();
    // The empty result lets `result->rules` below be read even when nothing is cached.
    const auto result = cached ? cached : std::make_shared<RecQRKRewardsRulesDataResult>();
    if (key == REWARD_TAB && !right_content_reward) {
        OpenPage(&QrkRewardAndRuleView::right_content_reward, "QrkRewardAndRuleReward", result);
    } else if (key == RULE_TAB && !right_content_rule) {
        OpenPage(&QrkRewardAndRuleView::right_content_rule, "QrkRewardAndRuleStageIntroduce", result->rules);
    }
}

void QrkRewardAndRuleView::OpenPage(Ref<UIBase> QrkRewardAndRuleView::*page, const std::string& windowName,
                                    const Value& parameter) {
    // While it loads, the player may leave the tab, and even ask for the page a second time.
    OpenInto("ui_right_content", windowName, parameter, [self = Ref(this), page](const Ref<UIBase>& loaded) {
        // If the page was requested twice, the later arrival takes the place of the earlier one,
        // which is destroyed.
        UIManager::DestroyUI(std::exchange((*self).*page, loaded));
        self->ShowSelectedPage();
    });
}

// Either page may still be null here, as it is until its first load ends.
void QrkRewardAndRuleView::ShowSelectedPage() {
    if (right_content_reward) right_content_reward->Node()->SetActive(currentSelectTab == REWARD_TAB);
    if (right_content_rule) right_content_rule->Node()->SetActive(currentSelectTab == RULE_TAB);
}

void QrkRewardAndRuleStageIntroduce::SetParam(const Value& objs) {
    if (!objs.Is<std::vector<std::string>>()) return;
    rules = objs.As<std::vector<std::string>>();
    StartRoutine(WriteRules());
}

void QrkRewardAndRuleStageIntroduce::OnEnable() {
    CompetitionWindow::OnEnable();
    // Hiding the page ends its routine, perhaps before the last rule.
    StartRoutine(WriteRules());
}

// `written` advances before each pause, so a routine started later, or one running beside it,
// continues with the next rule and repeats none. With no rules yet it ends at once.
Routine QrkRewardAndRuleStageIntroduce::WriteRules() {
    while (written < rules.size()) {
        const Ref<SceneObject> node =
            written == 0 ? Item("ui_text_1") : Instantiate(Item("ui_text_1"), Item("ui_Content"));
        const auto label = node->GetComponent<Label>();
        const auto rect = RectTransform::Of(node);
        label->SetText(rules[written++]);
        // The width comes first, because the preferred height depends on where the text wraps.
        rect->SetSizeAlong(kHorizontal, kRuleWidth);
        rect->SetSizeAlong(kVertical, label->PreferredHeight());
        co_await Seconds(0.01);
    }
}

}  // namespace Halmora
