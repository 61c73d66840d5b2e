/*
 * Answers the login and phone-binding commands in place of a phone's own services. The logins end
 * in `Login`, which first obeys the outcome set in `HostConduct` and otherwise sends a form to the
 * account service, whose result goes to `AnswerLogin`. All but the token login pass through
 * `LoginAs`, which turns an identity into a `uuid`. The chosen address, the device's id and the
 * bound phone outlast the command that set them.
 */
#include "platform/core/guid.h"
#include "platform/core/lasting.h"
#include "platform/core/text.h"
#include "platform/crypto/digest.h"
#include "platform/host/commands.h"
#include "platform/host/host.h"
#include "platform/host/host_conduct.h"
#include "platform/host/package_properties.h"
#include "platform/host/service_call.h"
#include "platform/storage/deployment.h"
#include "platform/storage/protected_store.h"

namespace Platform::Host {
namespace {

constexpr char kDeviceKey[] = "host.device";
constexpr char kPhoneKey[] = "host.phone";
constexpr char kLoginFailed[] = "login_failed_ret";

std::string& ChosenAccountUrl() {
    static Lasting<std::string> url;
    return *url;
}

std::string Field(const Json& command, std::string_view name) { return TextForm(Member(command, name)); }

void AnswerLogin(JsonObject result) {
    // The live-stream edition looks for the hall's address at the top level.
    const Json tcpsrv = result["tcpsrv"];
    result["server"] = Member(tcpsrv, "ip");
    result["port"] = Member(tcpsrv, "port");
    Answer("login_success_ret", std::move(result));
}

void Login(std::string_view action, FormFields form) {
    const HostConduct::Outcome outcome = HostConduct::Current().login;
    if (outcome == HostConduct::Outcome::cancel) return Answer("login_cancel_ret");
    if (outcome == HostConduct::Outcome::fail) return Answer(kLoginFailed, {{"info", "登录失败"}});

    // An address set by `SetAccountUrl` wins over the deployment's. Either must end in a slash,
    // because the path is appended as it is.
    const std::string base = ChosenAccountUrl().empty() ? Deployment::Text("host.accountUrl") : ChosenAccountUrl();
    form.emplace_back("clientId", PackageProperties::Current().kmClientId);
    CallService(base + "open/v4/user/" + std::string(action), form, &AnswerLogin, kLoginFailed);
}

/// No outside provider vouches for anyone here, so each identity is a guest account of its own.
void LoginAs(std::initializer_list<std::string_view> identity) {
    // The same parts in the same order give the same `uuid`. The line break keeps neighbours
    // apart: "ab" with "c" and "a" with "bc" would otherwise hash alike.
    Login("createGuest", {{"uuid", ToHex(Sha256(AsBytes(Join(identity, "\n"))))}});
}

bool HasRightCode(const Json& command) { return Field(command, "smsCode") == HostConduct::Current().smsCode; }

bool IsPhoneNumber(std::string_view text) {
    return text.size() == 11 && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

void SetAccountUrl(const Json& command) { ChosenAccountUrl() = Field(command, "url"); }

void LoginByType(const Json& command) {
    // The id is made once and then kept, so a `loginType` leads to the same account at every later
    // login while the store holds it.
    if (!ProtectedStore::Get(kDeviceKey)) ProtectedStore::Set(kDeviceKey, NewGuidDigits());
    LoginAs({Field(command, "loginType"), *ProtectedStore::Get(kDeviceKey)});
}

void LoginByToken(const Json& command) { Login("loginByToken", {{"token", Field(command, "token")}}); }

// The password is part of the identity, so another password leads to another account.
void LoginByPassword(const Json& command) { LoginAs({"account", Field(command, "account"), Field(command, "pwd")}); }

void LoginByPhone(const Json& command) {
    if (!HasRightCode(command)) return Answer(kLoginFailed, {{"info", "验证码错误"}});
    LoginAs({"mobile", Field(command, "mobile")});
}

void SendSmsCode(const Json& command) {
    // No message is sent; the code that counts is the one in `HostConduct`.
    if (IsPhoneNumber(Field(command, "mobile"))) return Answer("native_smscode_success");
    Answer("native_smscode_failed", {{"info", "手机号格式不正确"}});
}

void BindPhone(const Json& command) {
    if (!HasRightCode(command)) return Answer("native_bind_phone_fail", {{"info", "验证码错误"}});
    // One number is kept under a single key, so binding again replaces it.
    ProtectedStore::Set(kPhoneKey, Field(command, "mobile"));
    Answer("native_bind_phone_success");
}

void CheckPhoneIsBound(const Json& command) {
    if (!HasRightCode(command)) return Answer("native_isbind_phone_fail", {{"info", "验证码错误"}});
    // With no number bound the comparison is false, which is still answered as a success.
    Answer("native_isbind_phone_success", {{"isBind", ProtectedStore::Get(kPhoneKey) == Field(command, "mobile")}});
}

void Unbind(const Json&) { ProtectedStore::Delete(kPhoneKey); }

}  // namespace Platform::Host
