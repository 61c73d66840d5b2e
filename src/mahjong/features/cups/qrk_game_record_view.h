#pragma once

#include "mahjong/features/cups/cup_window.h"

namespace Halmora {

namespace GameRecordType {
inline constexpr char history[] = "history";
inline constexpr char current[] = "current";
}  // namespace GameRecordType

namespace GameRecordEvent {
/// A row asks for its tables to be shown. The argument maps "pos_y" to a height in the world, and "infos" to the
/// tables.
inline constexpr char EVENT_SHOW_TIPS[] = "EVENT_SHOW_TIPS";
}  // namespace GameRecordEvent

/// The player's rounds of this season, and past seasons. A page is asked for whenever it is chosen and has no rows.
class QRKGameRecordView : public CupWindow {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using RowsByPlayMode = std::map<std::string, std::vector<RecordEntry>>;

    std::vector<std::pair<const char*, Notification::Listener>> Listeners();
    bool ShowsHistory() const { return CurrentRecord == GameRecordType::history; }
    /// Null until the page's reply has come.
    const std::vector<RecordEntry>* ShownRows() const;

    void OnRecChangePage(Args args);
    void OnChangeLeftPage(const std::string& key);
    void OnHistoryRows(Args args) { TakeRows(args, HistoryRecordData); }
    void OnCurrentRows(Args args) { TakeRows(args, CurrRecordData); }
    void TakeRows(Args args, RowsByPlayMode& store);
    void RefreshUI();
    void OnShowTips(Args args);
    void PlaceTip(float worldHeight);

    RowsByPlayMode HistoryRecordData;
    RowsByPlayMode CurrRecordData;
    std::string CurrentPlayModel = kDefaultCupPlayMode;
    std::string CurrentRecord = GameRecordType::current;
};

/// A round of this season. Its parameter is a `RecordEntry`, as is the next one's.
class QRKGameRecordCell : public CompetitionWindow {
public:
    void OnCreate() override;
    void SetParam(const Value& objs) override;

private:
    void AskForTip();

    std::shared_ptr<RecordEntry> entry;
};

/// A past season.
class QRKGameRecordCell2 : public CompetitionWindow {
public:
    void SetParam(const Value& objs) override;
};

}  // namespace Halmora
