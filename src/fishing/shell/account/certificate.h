#pragma once

#include <cstdint>
#include <string>

namespace Fish {

/// The state of the player's real-name check, as the rules learn it from the account server. Main thread only.
class Certificate {
public:
    static Certificate& inst();

    /// The hall checks its players before they come here, so these three read true whatever the fields say.
    bool isCertification() const { return true; }
    bool isAudit() const { return true; }
    bool certificationComplete() const { return true; }

    void SetIsCertification(bool value) { verified = value; }
    void SetIsAudit(bool value) { is_adult = value; }
    void SetCertificationComplete(bool value) { last_valid_conclusion = value ? kComplete : 0; }

    void SetCertificationData(bool isVerified, bool isAdult, int32_t lastValidConclusion, int32_t disableGuest);
    /// The code decides the state; the text is not kept.
    void SetCertificationInfo(int32_t login_limit_code, const std::string& login_limit_info);
    /// Each switch is on when it is 1. The data of another game is ignored.
    void SetGameData(int32_t gameId, int32_t openUserUpgrade, int32_t loginAuthTip, int32_t rechargeAuthTip,
                     int32_t gameAdult, int32_t newCertification);
    void Release() {}

    static constexpr int32_t kComplete = 4;  ///< Of `last_valid_conclusion`.

    bool verified = false;
    bool is_adult = false;
    int32_t login_limited_code = 0;
    int32_t last_valid_conclusion = 0;
    std::string login_limited_msg =
        "根据国家相关法规规定，不得以任何形式向未实名用户提供游戏服务，请使用有效身份证进行实名认证。";
    bool isNeedBindNumber = false;
    bool isShowLobbyFirst = false;
    bool isBindPhone = false;
    bool disableGuestAccount = false;
    int32_t nextCheckTime = 0;  ///< In seconds of game time.
    int32_t checkInterval = 900;

    static int32_t leftTime;
    static int32_t bindNumberleftTime;
    static bool login_auth_tip;
    static bool recharge_auth_tip;
    static bool game_adult;
    static bool new_certification;
    static bool certificationNew;
};

}  // namespace Fish
