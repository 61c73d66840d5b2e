#pragma once

#include "mahjong/features/cups/cup_window.h"

namespace Halmora {

/// Explains a cup, from the result that its manager has cached. Its parameter is the key of the tab to show.
class QrkRewardAndRuleView : public CupWindow {
public:
    static constexpr char REWARD_TAB[] = "reward";
    static constexpr char RULE_TAB[] = "rule";

    void OnCreate() override;
    void SetParam(const Value& objs) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLeftTab(Args args);
    void RefreshRightContent(const std::string& key);
    void OpenPage(Ref<UIBase> QrkRewardAndRuleView::*page, const std::string& windowName, const Value& parameter);
    void ShowSelectedPage();

    std::string currentSelectTab = REWARD_TAB;
    Ref<UIBase> right_content_rule;
    Ref<UIBase> right_content_reward;
    bool isFirst = true;
};

/// The page of rules. Its parameter is the list of paragraphs.
class QrkRewardAndRuleStageIntroduce : public CompetitionWindow {
public:
    void SetParam(const Value& objs) override;
    void OnEnable() override;

private:
    Platform::Routine WriteRules();

    std::vector<std::string> rules;
    size_t written = 0;
};

}  // namespace Halmora
