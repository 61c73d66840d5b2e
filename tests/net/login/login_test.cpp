/*
 * Runs the login against a local development server, from the web requests through the socket to
 * the bound player. Tests start a login through LoginManager or SDKManager, wait for the binding
 * count to rise and compare AccountData with the server's own record. Others drop connections,
 * spoil messages or hand in bad replies, and check what is restored, reported or left unchanged.
 * The binding count and the server's message counts grow during a test, so expectations are either
 * running totals or relative to a count taken earlier.
 */
#include "framework/core/logging.h"
#include "net/config/data_storage.h"
#include "net/login/device_id.h"
#include "net/native/sdk_manager.h"
#include "net/ports.h"
#include "platform/core/text.h"
#include "platform/storage/settings.h"
#include "support/logged.h"
#include "support/net_test.h"

namespace {

using namespace Halmora;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class Login : public NetTest {
protected:
    DevServer::Account Known() {
        const auto lock = server.Lock();
        // Returned by value, so the copy can be read after the lock is released.
        return server.players.Current();
    }

    bool IsBound(int times) {
        // Waits for this exact total since the start of the test, so an unexpected extra binding
        // makes the wait fail.
        return RunUntil([&] { return bindings == times; });
    }

    const Ref<AccountData> account = AccountData::Instance();
    const Ref<SocketConnect> session = SocketConnect::Instance();
};

TEST_F(Login, TakesAGuestIntoTheHallAndGivesNoSecretAway) {
    const Logged logged;
    VelKit::VAZizev::IsOutputConsole = true;
    ASSERT_TRUE(LogInAsGuest());

    const DevServer::Account known = Known();
    EXPECT_THAT(known.uuid, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(account->UserId(), known.userId);
    EXPECT_EQ(account->getMainUserId(), known.platformUserId);
    EXPECT_EQ(account->Token(), known.token);
    EXPECT_EQ(account->getMainToken(), known.platformToken);
    EXPECT_EQ(Settings::GetString("jwttoken"), "jwt." + known.token);
    EXPECT_EQ(AsString(Member(Commands("UpdateUserInfo").at(0), "data")),
              R"({"role_id":"10001","role_name":"雀友10001","role_level":"3","avatar_url":""})");

    const std::string log = Join(logged.Infos(), "\n") + Join(logged.Warnings(), "\n");
    // Proves that the log was really captured; otherwise finding no secrets in it would mean
    // nothing.
    EXPECT_THAT(log, HasSubstr("socket send==>bind_user"));
    for (const std::string& secret : {known.uuid, known.token, known.platformToken, known.snsToken, known.authorCode}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
    // The login has stored its tokens by now, so the writable files must not contain them as plain
    // text.
    for (const std::string& file : Files::List(data.writable)) {
        EXPECT_THAT(std::string(AsChars(Files::Read(file))),
                    Not(testing::AnyOf(HasSubstr(known.token), HasSubstr(known.platformToken))));
    }
}

TEST_F(Login, FindsTheSamePlayerAgainAfterALogout) {
    int returns = 0;
    NetPorts::Get().backToLogin = [&] { ++returns; };
    const auto& logouts = Hear("sdk_logout_success");
    ASSERT_TRUE(LogInAsGuest());
    const int64_t first = account->UserId();

    LoginManager::Logout();
    // Leaves ample time for an unwanted reconnect to show itself before the state is checked.
    RunSeconds(15);
    EXPECT_EQ(session->State(), SCOKETSTATE::STATE_DISCONNECT);
    EXPECT_EQ(returns, 1);
    // A logout started by the client goes back to the login page without this event; the host's
    // login_out_ret below raises it and also goes back.
    EXPECT_THAT(logouts, IsEmpty());

    LoginManager::LoginLogic();
    ASSERT_TRUE(IsBound(2));
    SDKManager::Instance()->LoginByToken();
    ASSERT_TRUE(IsBound(3));
    EXPECT_EQ(account->UserId(), first);

    Host::Answer("login_out_ret");
    RunFrames();
    EXPECT_THAT(logouts, ElementsAre(R"({"cmd":"sdk_logout_success"})"));
    EXPECT_EQ(returns, 2);
}

TEST_F(Login, KeepsTheSessionAliveAndRestoresItWhenTheServerDropsIt) {
    PlayTheHall();
    SDKManager::Instance()->LoginByGuest();
    ASSERT_TRUE(IsBound(1));
    ASSERT_TRUE(RunUntil([&] { return server.faults.Count("heart_beat") > 0; }));

    server.Control("hall kick");
    ASSERT_TRUE(RunUntil([&] { return !session->IsConnect(); }));
    // The two flags part here: IsConnect() has already fallen, while isConnectSuccess() holds for
    // some frames more. The loop waits for the second with a bound, so a stuck session fails the
    // test instead of hanging it.
    EXPECT_TRUE(session->isConnectSuccess());
    for (int step = 0; step < 1000 && session->isConnectSuccess(); ++step) RunFrames();
    EXPECT_TRUE(IsBound(2));
}

TEST_F(Login, RecoversFromAnyFaultOfTheFirstMessage) {
    ASSERT_TRUE(LogInAsGuest());
    for (const std::string fault : {"drop", "corrupt", "cut", "stall"}) {
        SCOPED_TRACE(fault);
        // Both counts are taken before the fault is armed, since earlier rounds have already
        // raised them.
        const int sent = server.faults.Count("user_info"), bound = bindings;
        server.Control(fault + " user_info");
        session->reConnect();
        ASSERT_TRUE(RunUntil([&] { return server.faults.Count("user_info") > sent; }));
        // Waits for the client to notice the fault and connect again. No binding may have been
        // counted by then, and exactly one must follow.
        for (int step = 0; step < 300 && session->State() != SCOKETSTATE::STATE_CONNECTING; ++step) RunFrames();
        EXPECT_EQ(bindings, bound);
        EXPECT_TRUE(IsBound(bound + 1));
    }
}

TEST_F(Login, InTheLiveStreamEditionEntersWithTheHostsReply) {
    // The edition follows from this host setting, so it has to be set before MjConfigs::Init.
    Host::Set("kmClientId", "Android_livestream");
    MjConfigs::Init();
    PlayTheHall();
    SDKManager::Instance()->LoginByLiveAccountId("anchor", "password");
    ASSERT_TRUE(IsBound(1));
    // This edition plays under the platform id, so the step that would fetch a separate game id is
    // not requested.
    EXPECT_EQ(account->UserId(), Known().platformUserId);
    EXPECT_EQ(server.faults.Count("processSnsId"), 0);

    SDKManager::Instance()->Buy("6", "2", "gift", "礼包", "info");
    // Price and count go in as text and come out as numbers, and userId is the platform id.
    EXPECT_EQ(
        WriteJson(Commands("pay").at(0)),
        R"({"cmd":"pay","proPrice":6.0,"proCount":2,"proId":"gift","proName":"礼包","userId":7000001,"gameId":81405,"appInfo":"info"})");
}

TEST_F(Login, ReportsAFailedWebLoginOnly) {
    const auto& failures = Hear("NATIVE_LOGIN_FAILED_1");
    // Neither an error nor a bare result code is reported as a failure: the first entry in the
    // list below comes from the forged token.
    LoginManager::LoginResult(true, R"({"error": {"info": "ignored"}})");
    LoginManager::LoginResult(true, R"({"result": {"code": 3}})");
    EXPECT_THROW(LoginManager::LoginResult(true, "{}"), KeyError);
    // 3000000000 is more than the 2147483647 that a signed 32-bit id can hold.
    EXPECT_THROW(LoginManager::LoginGame(R"({"token": "t", "jwttoken": "j", "userId": 3000000000})"), OverflowError);

    LoginManager::LoginResult(true, R"({"result": {"token": "forged"}})");
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    EXPECT_THAT(failures, ElementsAre("There is no such player"));

    server.Control("cut createGuest");
    LoginManager::LoginLogic();
    ASSERT_TRUE(RunUntil([&] { return failures.size() == 2; }));

    LoginManager::LoginGame(R"({"token": "forged", "jwttoken": "j", "userId": 7000001})");
    ASSERT_TRUE(RunUntil([&] { return server.faults.Count("get_login_token") == 1; }));
    // This wait is meant to time out: after the refused token the login must not go on to the next
    // request, and the failure list stays at two.
    EXPECT_FALSE(RunUntil([&] { return server.faults.Count("processSnsId") > 0; }, 0.2));
    EXPECT_THAT(failures, SizeIs(2));
}

TEST_F(Login, ReportsAFailedOrCancelledNativeLoginUnderOneName) {
    const auto& failures = Hear("native_login_failed");
    for (const char* outcome : {"cancel", "fail"}) {
        Host::Set("login", outcome);
        SDKManager::Instance()->LoginByWechat();
        RunFrames();
    }
    EXPECT_THAT(failures, ElementsAre(R"({"cmd":"native_login_failed"})", HasSubstr("登录失败")));
    EXPECT_TRUE(LoginManager::isChange);

    std::vector<std::string> actions;
    // eventInfo is JSON text inside a JSON message, so it is parsed a second time. Both attempts
    // track a click, but only the failed one tracks a failure; the cancelled one does not.
    for (const Json& event : Commands("GaSdkTrak"))
        actions.push_back(AsString(Member(ParseJson(AsString(Member(event, "eventInfo"))), "action")));
    EXPECT_THAT(actions, ElementsAre("click", "click", "failure"));
}

TEST_F(Login, LeavesTheAccountAloneWhenAReplyIsIncomplete) {
    // 9007199254740993 is 2^53 + 1, which a double would round, so the id has to be read as an
    // integer.
    account->ParseData(
        R"({"result": {"tcpsrv": {"ip": "h", "port": 1}, "userId": 9007199254740993, "token": "t", "authorCode": "a"}})");
    // authorCode is missing here. The address and id that come before it must not be stored
    // either, so the reply is taken as a whole or not at all.
    EXPECT_THROW(account->ParseData(R"({"result": {"tcpsrv": {"ip": "other", "port": 2}, "userId": 5, "token": "u"}})"),
                 KeyError);
    EXPECT_EQ(account->IP(), "h");
    EXPECT_EQ(account->UserId(), 9007199254740993);
    EXPECT_EQ(account->Token(), "t");
}

TEST_F(Login, LooksTheCityUpOnce) {
    account->getCity();
    ASSERT_TRUE(RunUntil([&] { return !account->m_city.empty(); }));
    account->m_city.clear();
    account->getCity();
    // No frames run after the second call, so the city must come from what the first lookup kept.
    EXPECT_EQ(account->m_city, "成都");
}

}  // namespace
