#pragma once

#include "mahjong/features/competition_window.h"
#include "mahjong/features/target_match/standard_records.h"
#include "mahjong/hall/widgets/base_left_tab.h"

namespace Halmora {

/// The rules and the player's records, on a page each, which is built once. Its parameter, and that of its pages, is a
/// `StandardMatchRuleResult`.
class StandardMatchRuleView : public CompetitionWindow {
public:
    void OnCreate() override;
    void SetParam(const Value& objs) override;

    void OnToggleTab(const Ref<BaseLeftTab>& tab, bool isOn);

private:
    void ShowCurrentPage();

    int32_t curTagId = StandardMatchRuleResult::kRules;  ///< Of the selected tab.
    std::map<int32_t, Ref<UIBase>> pages;
};

/// The page of rules. Templates name it and the next two by this spelling.
class StandardMathRule : public CompetitionWindow {
public:
    void SetParam(const Value& objs) override;
    void refreshRule() { SetText("ui_Content", rule); }

private:
    std::string rule;
};

class StandardMathRecord : public CompetitionWindow {
public:
    void SetParam(const Value& objs) override;

private:
    std::vector<Ref<UIBase>> recordCells;
};

/// One past table. Its parameter is an `AllRecordsItem`.
class StandardMathRecordCell : public CompetitionWindow {
public:
    void SetParam(const Value& objs) override;

private:
    std::vector<Ref<UIBase>> rewardCells;
};

}  // namespace Halmora
