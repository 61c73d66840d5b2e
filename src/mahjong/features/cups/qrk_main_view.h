#pragma once

#include "mahjong/features/cups/cup_window.h"

namespace Halmora {

/// A cup's main screen: the schedule, the tier, the leaderboard and the way in. It reads all that it shows from its
/// manager, and ignores its parameter.
class QrkMainView : public CupWindow {
public:
    void OnCreate() override;
    void OnStart() override;
    void SetParam(const Value&) override;
    void OnDestroy() override;

    /// Reserves a place first, while the cup is not open.
    void JoinQRK();
    /// Enters, unless the fee is more than the player has: then the store's offer follows, and the player joins again.
    void RealJoinQRK();
    void SendReqSubscribe() { Cup()->SendReqSubscribe(playMode); }
    void BackToMC() { VelKit::UIManager::DestroyUI(MainView); }

    std::string playMode = kDefaultCupPlayMode;

private:
    /// When both cups' replies come together, the active cup has changed by the time the first window has loaded.
    virtual bool ServesFirstCup() const { return true; }

    void BindButtons();
    void RefreshUI();
    void RefreshRankTitle(const QRKResult& result);
    void RefreshRank(Args = {});
    void RefreshMineRank();
    void RefreshRightPmt();
    void RefreshRightBtn(Args) { HideNode("ui_SignUp"); }
    void OfferNotifications();
    void OnRespSubscribe(const MJMsgBody&);

    std::string MainView;
    Platform::Color rankcolor = Platform::Color::Clear();
    int32_t curState = 0;
    bool needPay = false;
    std::string payType = "user:conch";
    int32_t payCount = 10;
    int32_t dRemainRound = 0;
};

/// A row of the leaderboard. Its parameter is a `QRKRankItemData`.
class QRKRankInfo : public CompetitionWindow {
public:
    void SetParam(const Value& objs) override;
};

/// Marks a side button.
class QRKBtn : public VelKit::HostUIBase {
public:
    std::vector<std::string> btnTaskAction;
};

}  // namespace Halmora
