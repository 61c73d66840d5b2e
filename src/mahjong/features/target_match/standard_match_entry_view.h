#pragma once

#include "mahjong/features/competition_window.h"
#include "mahjong/features/target_match/standard_records.h"
#include "mahjong/hall/widgets/base_left_tab.h"

namespace Halmora {

/// The matches of a play mode, with a tab for each mode. Its parameter is a `StandardMatchResult`.
class StandardMatchEntryView : public CompetitionWindow {
public:
    void OnCreate() override;
    void SetParam(const Value& objs) override;

    void OnTogglePlayModeTab(const Ref<BaseLeftTab>& tab, bool isOn);
    void OnClickHelp();

private:
    void BuildTabs(const std::vector<PlayModeListItem>& modes);

    std::string curPlayMode;
    bool isInitTabs = false;
    std::vector<Ref<UIBase>> entryItems;
};

/// The card of one match, which a click signs up for. Its parameter is a `TargetMatchListItem`.
class StandardMatchEntryCell : public CompetitionWindow {
public:
    void OnCreate() override;
    void SetParam(const Value& objs) override;

    void OnClickBg();

private:
    std::shared_ptr<TargetMatchListItem> entryItemResult;
};

}  // namespace Halmora
