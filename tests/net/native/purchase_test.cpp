/*
 * Follows a purchase from SDKManager through the order request to the test server, on to the
 * native pay command and back as a success or failure notification. The fixture logs in as a guest
 * and tells the host to let payments succeed, and each test then runs frames until the
 * notifications or server records it waits for appear. Besides the normal purchase it covers a
 * refused signature and the fishing game's own order address.
 */
#include "devserver/areas/payments.h"
#include "framework/core/logging.h"
#include "net/native/sdk_manager.h"
#include "net/ports.h"
#include "support/logged.h"
#include "support/net_test.h"

namespace {

using namespace Halmora;
using namespace Platform;
using namespace Testing;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Purchase : public NetTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LogInAsGuest());
        Host::Set("payment", "succeed");
    }

    const Ref<SDKManager> sdk = SDKManager::Instance();
    // Hear hands out a list that fills as notifications arrive, so it is held by reference. As
    // members, both lists exist before SetUp logs in.
    const std::vector<std::string>& successes = Hear("native_pay_success");
    const std::vector<std::string>& failures = Hear("native_pay_failed");
};

TEST_F(Purchase, IsOrderedPaidAndDeliveredOnce) {
    const auto& messages = Hear("RawMsg");
    const Logged logged;
    VelKit::VAZizev::IsOutputConsole = true;
    sdk->Buy("6", "3", "diamond60", "60钻石", "prodId:diamond60|note:a b&c=");
    const auto hasNewBalance = testing::Matches(testing::Contains(HasSubstr(R"("diamond":"180")")));
    // The success notice and the new balance are separate messages, so the wait ends only when
    // both have come.
    ASSERT_TRUE(RunUntil([&] { return !successes.empty() && hasNewBalance(messages); }));
    // Neither what the signature covers nor the signed query is logged.
    EXPECT_THAT(logged.Infos(),
                testing::Each(testing::AllOf(Not(HasSubstr("chargeType")), Not(HasSubstr("note:a b")))));

    JsonObject pay = AsObject(Commands("pay").at(0));
    // Replays the finished order with its real order id. That must end in a failure and leave the
    // balance at 180.
    NativeWrapper::CallNativeFunction(pay);
    // The order id differs between runs, so a fixed text replaces it before the comparison.
    pay["fishOrderId"] = "ID";
    EXPECT_EQ(WriteJson(pay),
              R"({"cmd":"pay","proPrice":6.0,"proCount":1,"proId":"diamond60","proName":"60钻石","userId":7000001,)"
              R"("gameId":132,"appInfo":"prodId:diamond60|note:a b&c=","fishOrderId":"ID"})");
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(server.Control("balance diamond"), "180");
}

TEST_F(Purchase, EndsSilentlyWhenTheSignatureIsRefused) {
    JsonObject deployment = server.Deployment();
    deployment["tokenCodec"].at("key") = "otherkey";
    // From here on the client signs with a key the server does not share.
    Deployment::Use(deployment);
    sdk->Buy("6", "1", "diamond60", "60钻石", "");
    ASSERT_TRUE(RunUntil([&] { return server.faults.Count("pay/order") == 1; }));
    // This wait is meant to run out: no pay command may appear within 0.2 seconds.
    EXPECT_FALSE(RunUntil([&] { return !Commands("pay").empty(); }, 0.2));
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(Purchase, OfTheFishingGameGoesToItsOwnServerAndPaysWithoutAppInfo) {
    std::string query;
    NetPorts::Get().fishing.sdkUrl = [&] { return server.Url("/pond/"); };
    // The lock is held only while the handler is registered and is released before the purchase
    // needs the server.
    if (const auto lock = server.Lock()) {
        server.OnHttp("/pond/open/v4/pay/order", [&](const DevServer::Request& request) {
            request.RequireSignature(server.codec);
            // The signature is the last parameter, so cutting at the last & leaves just the signed
            // part.
            query = request.query.substr(0, request.query.rfind('&'));
            return server.Shared<DevServer::Payments>().Place(
                {&server.players.Current(), 10010, request.Param("prodId")});
        });
    }
    sdk->FishBuy("1.5", "9", "coins", "金币", "55", "fish_1", "order7", "info");
    ASSERT_TRUE(RunUntil([&] { return !successes.empty(); }));
    EXPECT_EQ(query,
              "appId=10010&appInfo=info&chargeType=norvane.self&clientId=fish_1&packageName=com.norvane.halmora"
              "&prodCount=1&prodId=coins&prodOrderId=order7&userId=55");
    EXPECT_FALSE(HasMember(Commands("pay").at(0), "appInfo"));
}

}  // namespace
