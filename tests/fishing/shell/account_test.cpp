/*
 * Runs the account calls of the shell against a local development server: login, phone binding,
 * roles, the real-name check, payment and the network probe. The fixture installs one sdk object
 * and turns the events it raises into short texts in a list; a test makes a call, then uses Await
 * to take the texts that have come since. Commands sent through server.Control make the server
 * demand a check, drop a call or report how often a path was used. Most calls need LogIn first,
 * because it fills RoleData::userId and the token in Global that they pass on.
 */
#include "fishing/shell/account/android_interface.h"
#include "fishing/shell/account/certificate.h"
#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/account/variants.h"
#include "fishing/shell/global.h"
#include "framework/core/logging.h"
#include "net/native/native_wrapper.h"
#include "platform/core/format.h"
#include "platform/host/host.h"
#include "platform/storage/settings.h"
#include "shell_fixture.h"
#include "support/dev_server.h"
#include "support/http_server.h"

namespace Fish {
namespace {

using namespace Platform;
using namespace Testing;

constexpr char kPhone[] = "13800138000";

/// A variant whose host offers both checks, and whose player passes them.
struct CheckingInterface : MacInterface {
    using MacInterface::ShowYidunCaptcha;

    void ShowYidunCaptcha(Text captchaId, CheckAction action) override {
        // The action is stored before the answer goes out, so that it is in place whenever the
        // answer is handled.
        yidunCaptchaAction = action;
        Answer({{"cmd", "yidun_captcha_return"}, {"yidunCaptchaId", captchaId}, {"yidunValidate", "solved"}});
    }
    void ShowYidunFaceDetect(Text trackId, Text, Text, CheckAction action) override {
        yidunFaceDetectAction = action;
        Answer({{"cmd", "get_live_detect_info_ret"},
                {"code", 0},
                {"sdk_yidun_face_track_id", trackId},
                {"dun_token", "me"}});
    }
    // Sends a message by the same route as a host would, through the FrameworkHost object, so the
    // code that parses it is tested too.
    static void Answer(const JsonObject& message) {
        Host::Deliver("FrameworkHost", "OnJavaMessage", WriteJson(message));
    }
};

class FishingAccount : public ShellTest {
protected:
    FishingAccount() {
        FrameworkHost::Instance()->Install(sdk);
        Hear({"login_failed_ret"});
        // Later calls read the user and token from these globals, so the listener stores them
        // before it adds "in". Once Await has returned "in", all three values are set.
        EventCenter::Listen("login_success_ret", [this](Args args) {
            const auto result = args[0].As<Json>();
            RoleData::userId = AsInt64(Member(result, "userId"));
            Global::Get().token = AsString(Member(result, "token"));
            Global::Get().userPwd = AsString(Member(result, "userPwd"));
            heard.push_back("in");
        });
    }

    void LogIn() {
        sdk->loginByGuest();
        // ASSERT_EQ needs a function that returns void, and it leaves only this helper: the test
        // itself goes on after a failed login.
        ASSERT_EQ(Await(1), Texts{"in"});
    }

    // Asks for a code and fetches it from the server once "sent" is heard. It takes one entry from
    // the list, so anything awaited before it must be collected first.
    std::string SmsCode() {
        sdk->getLoginVerifyCode(kPhone, [this] { heard.push_back("sent"); });
        EXPECT_EQ(Await(1), Texts{"sent"});
        return server.Control(std::string("sms ") + kPhone);
    }

    LocalServer server;
    const Ref<SDKInterface> sdk = Make<CheckingInterface>();
};

TEST_F(FishingAccount, BindsAPhoneAndLogsInByEveryWay) {
    Hear({"bind_sns_id_succ", "brelo_czmm_s", "brelo_czmm_f"});
    LogIn();
    const int64_t guest = RoleData::userId;
    sdk->binbSnid(kPhone, SmsCode(), ToText(guest));
    EXPECT_EQ(Await(1), Texts{"bind_sns_id_succ"});
    sdk->sdkLoginWithCode(kPhone, SmsCode());
    EXPECT_EQ(Await(1), Texts{"in"});

    // The password has a plus, a space, an ampersand and a character outside ASCII, which change
    // or split a query if they are not encoded.
    sdk->sdkResetPassword(kPhone, "a+b &密", SmsCode());
    EXPECT_EQ(Await(1), Texts{"in"});
    // The scene decides how a reset ends: above it led to a login, while in "game" it only reports
    // the phone and the new password.
    Global::SetCurrentScene("game");
    sdk->sdkResetPassword(kPhone, "second", SmsCode());
    EXPECT_EQ(Await(1), Texts{"brelo_czmm_s 13800138000 second"});
    sdk->sdkResetPassword(kPhone, "third", "wrong");
    EXPECT_EQ(Await(1), Texts{"brelo_czmm_f 验证码错误"});

    // The reset to "third" was refused for its wrong code, so this password must not work.
    sdk->sdkLoginWithPassword(kPhone, "third");
    EXPECT_TRUE(Contains(Await(1).at(0), "密码错误"));
    EXPECT_EQ(RoleData::userId, guest);
    // Matches the three times "in" was heard: the guest, the code and the first reset.
    EXPECT_EQ(server.Control("count lbtoken"), "3");
}

TEST_F(FishingAccount, RepeatsACallWithThePassedCheck) {
    for (const std::string check : {"captcha", "face"}) {
        server.Control("login-check " + check);
        LogIn();
    }
    // Two logins with two calls each: one that the server answers by demanding the check, and the
    // repeat once the check is passed.
    EXPECT_EQ(server.Control("count creategt"), "4");

    // The host can also report that the check failed. Its code goes into the login failure, with
    // an empty info because the message has none.
    CheckingInterface::Answer({{"cmd", "get_live_detect_info_err"}, {"code", 5}});
    EXPECT_EQ(Await(1), Texts{R"(login_failed_ret {"result":{"code":5,"info":""}})"});
}

TEST_F(FishingAccount, ForgetsTheLastLoginOnlyWhenItsTokenIsRefused) {
    Settings::SetString("lastLoginToken", "old");
    server.Control("drop lbtoken");
    sdk->loginByToken("secret-token");
    EXPECT_FALSE(Contains(Await(1).at(0), "secret-token"));
    // A dropped call clears the old token but keeps the login type. Only the answered refusal
    // below removes the type as well.
    EXPECT_FALSE(Settings::HasKey("lastLoginToken"));
    EXPECT_EQ(Settings::GetString("lastLoginType"), "nvAccount");

    sdk->loginByToken("secret-token");
    EXPECT_TRUE(Await(1).at(0).starts_with(R"(login_failed_ret {"result":)"));
    EXPECT_FALSE(Settings::HasKey("lastLoginType"));
}

TEST_F(FishingAccount, SendsTheGuestsKeysInOrder) {
    HttpServer web;
    web.Serve("/*", "{}");
    Global::SetServerUrl(web.Url("/"));
    sdk->loginByGuest();
    EXPECT_EQ(Await(1), Texts{"login_failed_ret {}"});

    Texts keys;
    // Only the names are compared, as the values differ between runs and devices. Splitting at '&'
    // leaves the path attached to the first name, which is why the expected text starts with it.
    // The names are in byte order, capitals first, except for "code", which must stand last.
    for (const std::string& pair : Split(web.Requests().at(0).target, '&')) keys.push_back(Split(pair, '=')[0]);
    EXPECT_EQ(Join(keys, " "),
              "/open/v4/user/ios/creategt?BIParams adTraceAid adTraceNamespace appId clientId idfa mac "
              "original_deviceid phoneType sdk_c_version sdk_seesion_id sdk_yidun_device_id uuid uuid_v4 code");
}

TEST_F(FishingAccount, CreatesAndListsRoles) {
    LogIn();
    Hear({"ROLE_LIST_UPDATE"});
    sdk->CreateRole(RoleData::userId, Global::Get().token, DateTime::Now());
    EXPECT_EQ(Await(2).size(), 2u);
    RoleData& roles = RoleData::inst();
    EXPECT_EQ(roles.RoleList().size(), 2u);
    EXPECT_TRUE(roles.IsPrimaryRole(RoleData::userId) && roles.ShowSwitchRole());

    // Far from UTC, so that a role's age would be wrong if two zones were mixed.
    setenv("TZ", "CST-8", 1);
    // In this notation the sign is reversed, so "CST-8" is eight hours ahead of UTC. The setting
    // takes effect with this call and holds for the whole process.
    tzset();
    // The limit lies between 95 and 97 hours, that is, around four days. Mixing zones would shift
    // an age by 8 hours: 95 would become 103 and be due, or 97 would become 89 and not be.
    for (const auto& [hours, isDue] : {std::pair{95, false}, {97, true}}) {
        const JsonArray listed{
            Json(JsonObject{{"user_id", 1}, {"regist_time", DateTime::Now().UnixSeconds() - hours * 3600}})};
        roles.Parse(WriteJson(JsonObject{{"result", JsonObject{{"code", 0}, {"data", listed}}}}), DateTime::Now());
        EXPECT_EQ(roles.popChoiceRoleOnce, isDue);
    }
    // An answer with an error code empties the list instead of keeping the role parsed just
    // before.
    roles.Parse(R"({"result": {"code": 1}})", DateTime::Now());
    EXPECT_TRUE(roles.RoleList().empty());
}

// There is no popup layer here, so what the player would be shown is logged.
TEST_F(FishingAccount, TellsThePlayerWhatBecameOfARoleOrAnOrder) {
    const auto isShown = [this](const char* text) {
        // Compares whole lines and wants exactly one. The failure with a code, expected first,
        // therefore does not count as the one without a code that is expected later, and a message
        // shown twice fails.
        return RunUntil([&] { return std::ranges::count(logged.Infos(), text) == 1; }, 15);
    };
    LogIn();
    sdk->payDiamond("gems", "60", "", "", "", "order", 0, 0);
    EXPECT_TRUE(isShown("请稍候，充值请求处理中！") && isShown("购买gems"));
    server.Control("drop role/create");
    sdk->CreateRole(RoleData::userId, Global::Get().token, DateTime::Now());
    EXPECT_TRUE(isShown("创建账号失败(code=-1"));

    Hear({"ROLE_LIST_UPDATE"});
    sdk->ListRole(RoleData::userId, Global::Get().token, DateTime::Now());
    Await(2);
    // Without this the check for an empty list at the end would prove nothing.
    ASSERT_FALSE(RoleData::inst().RoleList().empty());
    HttpServer portal;
    // The reply arrives but is a web page and not JSON, as a network that wants a sign-in would
    // send. The failure is then shown without a code, and listing the roles clears the list.
    portal.Serve("/*", "<html>Sign in to this network</html>");
    Global::SetServerUrl(portal.Url("/"));
    sdk->CreateRole(RoleData::userId, Global::Get().token, DateTime::Now());
    EXPECT_TRUE(isShown("创建账号失败"));
    sdk->ListRole(RoleData::userId, Global::Get().token, DateTime::Now());
    Await(2);
    EXPECT_TRUE(RoleData::inst().RoleList().empty());
}

TEST_F(FishingAccount, RunsTheRealNameCheck) {
    LogIn();
    Hear({"do_useridentify_failed", "do_useridentify_success", "check_useridentify_success", "get_auth_code_failed"});
    sdk->DoUserIdentify("林", "1");
    EXPECT_EQ(Await(1), Texts{"do_useridentify_failed 0"});
    sdk->DoUserIdentify("林", "11010519491231002X");
    // A success is followed by a second event with the refreshed state, so two entries are
    // awaited.
    EXPECT_EQ(Await(2),
              (Texts{"do_useridentify_success",
                     R"(check_useridentify_success {"verified":true,"is_adult":true,"last_valid_conclusion":4} 0)"}));
    EXPECT_TRUE(Certificate::certificationNew);
    Global::Get().token = "stale";
    sdk->GetAuthCode();
    EXPECT_EQ(Await(1), Texts{"get_auth_code_failed 登录已失效"});

    Certificate& state = Certificate::inst();
    // The same object takes all four codes in turn, so each call has to set all three fields:
    // 30006 leaves 4 as the conclusion, and 30005 right after it must bring it back to 0.
    for (const auto& [code, expected] :
         {std::pair{30006, "True True 4"}, {30005, "True False 0"}, {0, "True True 0"}, {1, "False False 0"}}) {
        state.SetCertificationInfo(code, "");
        EXPECT_EQ(Format("{0} {1} {2}", state.verified, state.is_adult, state.last_valid_conclusion), expected);
    }
}

TEST_F(FishingAccount, ChargesAndProbes) {
    LogIn();
    Hear({"brelo_charge_success", "brelo_charge_failed"});
    sdk->doCharge("gems", "", "", "", 2);
    EXPECT_TRUE(Await(1).at(0).starts_with(R"(brelo_charge_success {"result":{"chargeInfo")"));
    server.Control("cut pay/charge");
    sdk->doCharge("gems", "", "", "", 2);
    EXPECT_EQ(Await(1), Texts{"brelo_charge_failed 充值失败，请稍后重试"});

    // Takes the last character off the server address. The probe still has to answer 0.
    Global::Get().srvUrl.pop_back();
    const auto note = [this](int code) { heard.push_back(ToText(code)); };
    sdk->checkNetwork(note);
    EXPECT_EQ(Await(1), Texts{"0"});
    // With a different appSecret the probe reaches the server but gets -2, which keeps it apart
    // from the -1 of a stalled call.
    Deployment::Use({{"fishing", JsonObject{{"appSecret", "another"}}}});
    sdk->checkNetwork(note);
    EXPECT_EQ(Await(1), Texts{"-2"});
}

TEST_F(FishingAccount, GivesUpOnAStalledProbeWithinSeconds) {
    // The server holds the answer back, so the -1 comes from the probe giving up, and it has to do
    // so before Await does.
    server.Control("stall getUserInfo");
    sdk->checkNetwork([this](int code) { heard.push_back(ToText(code)); });
    EXPECT_EQ(Await(1), Texts{"-1"});
}

TEST_F(FishingAccount, OpensTheCancellationPageWithATokenThatTheLogLeavesOut) {
    Global::Get().token = "secret-token";
    VelKit::VAZizev::IsOutputConsole = true;
    Host::OnUrlOpened() += [this](const std::string& url) { heard.push_back(url); };
    Make<DuRavoIOSInterface>()->DeleteAccount();
    // There is no Await, so the page must have been opened by the time DeleteAccount returns. The
    // assertion guards the uses of heard[0] below.
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(Contains(heard[0], "nvsdktoken=secret-token")) << heard[0];
    for (const auto& lines : {logged.Infos(), logged.Warnings()}) {
        for (const std::string& line : lines) EXPECT_FALSE(Contains(line, "secret-token")) << line;
    }
    // The log must still show the address up to the '?', so leaving the line out altogether is not
    // a way to keep the token out of it.
    EXPECT_TRUE(std::ranges::any_of(logged.Infos(), [&](const std::string& line) {
        return Contains(line, "OpenURL") && Contains(line, heard[0].substr(0, heard[0].find('?')));
    }));
}

TEST_F(FishingAccount, LetsOnlyThreeCommandsReachTheHost) {
    Halmora::NativeWrapper::Init();
    Host::OnCommand() += [this](const Json& command) { heard.push_back(WriteJson(command)); };
    const auto hosted = Make<DuRavoAndroidInterface>();
    hosted->ReportRegister("token");
    // This text is not JSON. It must be ignored without disturbing the calls after it.
    hosted->CallNativeCommand("junk");
    hosted->CallNativeCommand(R"({"cmd": "getHostClientId", "n": 1})");
    Make<DuRavoIOSInterface>()->CallNativeCommand(R"({"cmd": "getHostClientId"})");
    Make<AndroidInterface>()->CallNativeCommand(R"({"cmd": "share"})");
    Make<AndroidInterface>()->CallNativeCommand(R"({"cmd": "getHostClientId", "n": 2})");
    // The "n" tells which calls got through. The Android variants pass getHostClientId on, while
    // the same command from the iOS variant, "share" and the registration report do not arrive.
    EXPECT_EQ(heard, (Texts{R"({"cmd":"getHostClientId","n":1})", R"({"cmd":"getHostClientId","n":2})"}));
}

}  // namespace
}  // namespace Fish
