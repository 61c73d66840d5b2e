#pragma once

#include "framework/core/singleton.h"
#include "mahjong/hall/player/player_records.h"

namespace Halmora {

/// The host's copy of the player's record, whose balances follow the server's pushes. The scripts keep their own.
class MJUserManager : public VelKit::Singleton<MJUserManager> {
public:
    /// Raised without arguments after each new record.
    static constexpr char kLoginSuccess[] = "USER_LOGIN_SUCCESS";

    void Init();

    /// Throws while nobody is logged in.
    const Udata& Player() const { return Platform::Require(user_info, "The player's record").result.udata; }

    std::optional<MsgUserInfo> user_info;  ///< None until the player is logged in.
    std::optional<AnctorResult> anctorInfo;

private:
    void OnUserInfo(const MJMsgBody& body);
    void OnBalances(const MJMsgBody& body);
    void OnAnchorInfo(const MJMsgBody& body) { anctorInfo = body.to<AnctorPackage>().result; }
};

}  // namespace Halmora
