#include "fishing/shell/account/certificate.h"

#include "platform/core/lasting.h"

namespace Fish {

namespace {

constexpr int32_t kPlatformGameId = 9999;

// The account server's verdicts on a login.
constexpr int32_t kUnlimited = 0;
constexpr int32_t kMinor = 30004;
constexpr int32_t kRestrictedMinor = 30005;
constexpr int32_t kConcludedAdult = 30006;

}  // namespace

int32_t Certificate::leftTime = 20200819;
int32_t Certificate::bindNumberleftTime = 0;
bool Certificate::login_auth_tip = false;
bool Certificate::recharge_auth_tip = false;
bool Certificate::game_adult = false;
bool Certificate::new_certification = false;
bool Certificate::certificationNew = false;

Certificate& Certificate::inst() {
    static Platform::Lasting<Certificate> certificate;
    return *certificate;
}

void Certificate::SetCertificationData(bool isVerified, bool isAdult, int32_t lastValidConclusion,
                                       int32_t disableGuest) {
    bindNumberleftTime = 0;
    verified = isVerified;
    is_adult = isAdult;
    last_valid_conclusion = lastValidConclusion;
    disableGuestAccount = disableGuest > 0;
}

void Certificate::SetCertificationInfo(int32_t code, const std::string& /*login_limit_info*/) {
    login_limited_code = code;
    is_adult = code == kUnlimited || code == kConcludedAdult;
    verified = is_adult || code == kMinor || code == kRestrictedMinor;
    SetCertificationComplete(code == kConcludedAdult);
}

void Certificate::SetGameData(int32_t gameId, int32_t openUserUpgrade, int32_t loginAuthTip, int32_t rechargeAuthTip,
                              int32_t gameAdult, int32_t newCertification) {
    if (gameId != kPlatformGameId) return;
    isNeedBindNumber = openUserUpgrade == 1;
    login_auth_tip = loginAuthTip == 1;
    recharge_auth_tip = rechargeAuthTip == 1;
    game_adult = gameAdult == 1;
    new_certification = newCertification == 1;
}

}  // namespace Fish
