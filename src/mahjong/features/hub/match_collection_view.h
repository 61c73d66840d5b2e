#pragma once

#include "mahjong/features/competition_window.h"

namespace Halmora {

/// The hub. Its parameter is the JSON list of entries; a new list replaces the cells of the last.
class MatchCollectionView : public CompetitionWindow {
public:
    void OnCreate() override;
    void SetParam(const Value& objs) override;

private:
    std::vector<Ref<UIBase>> cells;
    int listVersion = 0;  ///< Tells a cell that loads late that its list has been replaced.
};

/// One competition of the hub, which a click starts. Its parameter is its JSON entry.
class MatchCollectionCell : public CompetitionWindow {
public:
    void OnCreate() override;
    void SetParam(const Value& objs) override;

private:
    void OnClick();
    /// Gives the button's name for the analytics record, if it has one.
    std::string StartCompetition();

    std::string Cellkey;  ///< The kind.
    Json taskData;
};

}  // namespace Halmora
