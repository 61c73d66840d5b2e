#pragma once

#include <map>

#include "framework/core/singleton.h"
#include "mahjong/hall/messages/mj_msg_body.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// Exchanges the target match's messages, and opens its windows with the replies. It lasts for one login, in which each
/// play mode's list and the rules are fetched once. Main thread only.
class StandardManager : public VelKit::Singleton<StandardManager> {
public:
    void Init();
    void ResetInit() { isInit = false; }

    /// The argument is a play mode, or empty for the server's default one.
    void OnOpenEntryView(Args args);
    /// The argument is 0 for the rules, and 1 for the player's records.
    void OnOpenRuleView(Args args);
    /// The argument is a match's id.
    void OnClickAgain(Args args) { SendSignUp(args[0].ToString()); }

    void SendSendStandardMatchHall(const std::string& playMode);
    void SendSendStandardMatchRule(int32_t tagId);
    void SendSignUp(const std::string& matchId);

private:
    void RegisterNetEvent();
    void RegisterUIEvent();

    void OnMatchInfoMsgHandler(const MJMsgBody& body);
    void OnMatchRuleHandler(const MJMsgBody& body);
    void OnMatchSignHandler(const MJMsgBody& body);
    void OnMatchZhuanPanHandler(const MJMsgBody& body);
    void OnMatchResultHandler(const MJMsgBody& body);

    bool isInit = false;
    // The windows change the records that they are given, so these keep the text, to be read afresh.
    std::optional<MJMsgBody> rule;
    std::map<std::string, MJMsgBody> playModeDataList;
};

}  // namespace Halmora
