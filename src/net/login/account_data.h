#pragma once

#include "framework/core/singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// The account session: who is logged in, and where the hall server is. It keeps its values after a logout, until the
/// next login replaces them. Main thread only.
class AccountData : public VelKit::Singleton<AccountData> {
public:
    using Text = const std::string&;

    /// From a reply {"result": {"tcpsrv": {"ip", "port"}, ...}}. These three throw, and change nothing, when a member
    /// is missing.
    void ParseData(Text text);
    /// From a login result that has "server" and "port" at its top level.
    void ParseSdkData(Text text);
    void InitBaseInfo(const Json& data);

    /// Notes the platform account. An empty device id leaves the present one.
    void SetKemoInfo(int64_t userid, Text deviceId);

    /// Fills `m_city` from the stored city at once, or else from the lookup service later.
    void getCity();
    void onCityCallback(bool ok, Text text);

    const std::string& IP() const { return ip; }
    int32_t Port() const { return port; }
    /// In the hall.
    int64_t UserId() const { return userId; }
    /// On the platform account.
    int64_t getMainUserId() const { return kmUserId; }
    /// What "bind_user" proves the login with.
    const std::string& AuthorCode() const { return authorCode; }
    bool isHmLoginZiYunYing() const { return hm_login_type == "team_player"; }

    /// The stored credentials of the hall account and of the platform account.
    std::string Token() const;
    std::string JwtToken() const;
    std::string getMainToken() const;
    std::string getMainJwtToken() const;

    int32_t gameId = 9999;  ///< For every hall message that has none of its own.
    bool IsStart = false;   ///< The scripts' own.
    std::string DeviceId;   ///< The anti-fraud id that the login replies give.
    std::string m_city;
    std::string hm_login_type;

private:
    std::string ip;
    int32_t port = 0;
    int64_t userId = 0;
    std::string authorCode;
    int64_t kmUserId = 0;
};

}  // namespace Halmora
