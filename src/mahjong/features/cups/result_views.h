#pragma once

#include "mahjong/features/cups/cup_window.h"

namespace Halmora {

/// How a season ended, with a screenshot of it to share. The scripts open it with a `LastComSeasonItem`.
class QrkSeasonGameResultView : public CupWindow {
public:
    void OnCreate() override;
    void SetParam(const Value& objs) override;

private:
    void ShowRewards(const std::vector<LastComSeasonItemReward>& rewards);
    void ShowOff();
    /// The scene is "1" for a friend, and "0" for the timeline.
    void Share(const std::string& scene);
};

/// The summary of a round, which the scripts open.
class QRKGameResultCountView : public CompetitionWindow {
public:
    void OnCreate() override;
};

class QRKGameResultCountItem : public CompetitionWindow {
public:
    void OnCreate() override;
};

/// These two show their templates as they are.
class QRKGameResultDetailsView : public VelKit::HostUIBase {};
class QRKGameResultDetailsItem : public VelKit::HostUIBase {};

}  // namespace Halmora
