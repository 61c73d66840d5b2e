/*
 * Registers the account session and the login functions for scripts, as `AccountData` and
 * `LoginManager`. The first is described as a singleton, through its members; the second is a
 * namespace of static functions. `LoginManager` gathers calls from several owners: its own, those
 * of `SDKManager` and `NativeManager`, and one value of `Configs`. The lambdas reach these objects
 * when they are called, not while the descriptions are built.
 */
#include "framework/core/describe_singleton.h"
#include "net/config/configs.h"
#include "net/login/account_data.h"
#include "net/login/login_manager.h"
#include "net/native/native_manager.h"
#include "net/native/sdk_manager.h"

namespace Halmora {
namespace {

using namespace Platform;
using Text = const std::string&;

// The address, port and user id are private in `AccountData`, so they appear through getters and
// change through the parse methods. `both` registers a getter twice, for example as the property
// `IP` and the method `getIP`. It can capture `account` by reference because it is used only
// within this function.
void DescribeAccountData() {
    auto account = VelKit::DescribeSingleton<AccountData>("AccountData");
    const auto both = [&](const std::string& name, auto getter) {
        account.Property(name, getter).Method("get" + name, getter);
    };
    both("IP", &AccountData::IP);
    both("Port", &AccountData::Port);
    both("UserId", &AccountData::UserId);
    both("AuthorCode", &AccountData::AuthorCode);
    both("Token", &AccountData::Token);
    both("JwtToken", &AccountData::JwtToken);

    // `kmToken` and `getMainToken` lead to the same getter. `both` cannot make that pair, as it
    // forms the method's name by putting "get" before the property's name.
    account.State("gameId", &AccountData::gameId)
        .State("IsStart", &AccountData::IsStart)
        .State("DeviceId", &AccountData::DeviceId)
        .State("m_city", &AccountData::m_city)
        .State("hm_login_type", &AccountData::hm_login_type)
        .Property("kmToken", &AccountData::getMainToken)
        .Method("getDeviceId", [](AccountData& self) { return self.DeviceId; })
        .Method("getMainUserId", &AccountData::getMainUserId)
        .Method("getMainToken", &AccountData::getMainToken)
        .Method("getMainJwtToken", &AccountData::getMainJwtToken)
        .Method("isHmLoginZiYunYing", &AccountData::isHmLoginZiYunYing)
        .Method("ParseData", &AccountData::ParseData)
        .Method("ParseSdkData", &AccountData::ParseSdkData)
        .Method("InitBaseInfo", &AccountData::InitBaseInfo)
        .Method("SetKemoInfo", &AccountData::SetKemoInfo)
        .Method("getCity", &AccountData::getCity)
        .Method("onCityCallback", &AccountData::onCityCallback);
}

/// Scripts also reach the host's logins, and its shares, through the login manager.
void DescribeForwards(Description<void>& login) {
    // This holds the address of `Instance`, not its result, so the manager is fetched at each
    // call. Being `constexpr`, it can be used in the lambdas without a capture.
    constexpr auto sdk = &SDKManager::Instance;
    // Argument order matters here: scripts give `bindByVerifyCode` the phone, code and user id,
    // and the lambda passes the user id first. `LoginByTokenOwer` leads to the token login of
    // `SDKManager`, while the name `LoginByToken` belongs to the login manager's own function,
    // added in `DescribeLogin`.
    login.StaticMethod("LoginByApple", [] { sdk()->LoginByApple(); })
        .StaticMethod("LoginByWeChat", [] { sdk()->LoginByWechat(); })
        .StaticMethod("LoginByGuest", [] { sdk()->LoginByGuest(); })
        .StaticMethod("LoginByTokenOwer", [] { sdk()->LoginByToken(); })
        .StaticMethod("LoginByLiveAccountId", [](Text id, Text pwd) { sdk()->LoginByLiveAccountId(id, pwd); })
        .StaticMethod("LoginByPhone", [](Text, Text) {})
        .StaticMethod("getSmsCode", [](Text phone, Text userId) { sdk()->GetSmsCode(phone, userId); })
        .StaticMethod("getSmsCodeB", [](Text phone, Text userId) { sdk()->GetSmsCodeB(phone, userId); })
        .StaticMethod("bindByVerifyCode",
                      [](Text phone, Text code, Text userId) { sdk()->bindByVerifyCode(userId, phone, code); })
        .StaticMethod("checkUserIsBindMobile",
                      [](Text phone, Text code, Text userId) { sdk()->CheckUserIsBindMobile(phone, code, userId); })
        .StaticMethod("isShowAppleLogin", [] { return sdk()->IsShowAppleLogin(); })
        .StaticMethod("isInstallWC", [] { return NativeManager::Instance()->IsInstallWc(); })
        .StaticMethod("ShareUrl", [](Text url, Text scene, Text title, Text desc, Text content, Text picResPath) {
            NativeManager::Instance()->WechatShareUrl(url, scene, title, desc, content, picResPath);
        });
}

void DescribeLogin() {
    DescribeAccountData();
    auto login = DescribeNamespace("LoginManager");
    DescribeForwards(login);
    // `setLoginUrl` without a value keeps the present address, but an empty text replaces it.
    // `getSdkLoginUrl` calls `Configs::Get` in its body, so a script's call can be the first use
    // that fixes those values. `TestLogin` and `LoginLogic` are two names for one function.
    login.StaticField("loginUrl", &LoginManager::loginUrl)
        .StaticField("isChange", &LoginManager::isChange)
        .StaticMethod("isChangeAccount", [] { return LoginManager::isChange; })
        .StaticMethod("getSdkLoginUrl", [] { return Configs::Get().mainloginUrl; })
        .StaticMethod(
            "setLoginUrl",
            [](std::optional<std::string> url) { LoginManager::loginUrl = url.value_or(LoginManager::loginUrl); })
        .StaticMethod("TestLogin", &LoginManager::LoginLogic)
        .StaticMethod("LoginLogic", &LoginManager::LoginLogic)
        .StaticMethod("LoginByToken", &LoginManager::LoginByToken)
        .StaticMethod("LoginResult", &LoginManager::LoginResult)
        .StaticMethod("LoginSuc", &LoginManager::LoginSuc)
        .StaticMethod("VIRELoginSuc", &LoginManager::VIRELoginSuc)
        .StaticMethod("LoginGame", &LoginManager::LoginGame)
        .StaticMethod("nvmjloginSuccess", &LoginManager::nvmjloginSuccess)
        .StaticMethod("HLSdkLoginSuc", &LoginManager::HLSdkLoginSuc)
        .StaticMethod("loginAndroid", &LoginManager::loginAndroid)
        .StaticMethod("loginIos", &LoginManager::loginIos)
        .StaticMethod("EnterGame", &LoginManager::EnterGame)
        .StaticMethod("EnterHall", &LoginManager::EnterHall)
        .StaticMethod("Logout", &LoginManager::Logout)
        .StaticMethod("LogoutLogic", &LoginManager::LogoutLogic)
        .StaticMethod("Login", &LoginManager::Login)
        .StaticMethod("LoginByType", &LoginManager::LoginByType)
        .StaticMethod("SharePic", &LoginManager::SharePic);
}

// Nothing else here calls `DescribeLogin`; this constant is what hands it over.
const Bindings kBindings(DescribeLogin);

}  // namespace
}  // namespace Halmora
