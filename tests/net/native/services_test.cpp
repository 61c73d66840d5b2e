/*
 * Exercises the small native services one by one: sharing, analytics, customer service, crash
 * reports, location, head pictures and the battery. Most tests call a service, let frames run
 * where an answer has to come back, and then read what reached the simulated host, either as
 * recorded commands or through its current state. Answers return as notifications, callbacks or
 * script events, which the tests collect in local lists. Several services keep state in singletons
 * or statics, so the order of calls inside a test matters.
 */
#include "framework/core/timer.h"
#include "framework/core/util.h"
#include "framework/ports.h"
#include "net/config/configs.h"
#include "net/native/battery.h"
#include "net/native/crash_report_agent.h"
#include "net/native/custom_head_manager.h"
#include "net/native/customer_service_sdk.h"
#include "net/native/ga_manager.h"
#include "net/native/gps.h"
#include "net/native/native_manager.h"
#include "net/ports.h"
#include "platform/core/clock.h"
#include "platform/crypto/base64.h"
#include "platform/host/sensors.h"
#include "platform/host/support_chat.h"
#include "support/http_server.h"
#include "support/net_test.h"

namespace {

using namespace Halmora;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using NativeServices = NetTest;

TEST_F(NativeServices, RaiseCallbacksAsTextOrWhileFishingAsObjects) {
    std::vector<Value::Kind> kinds;
    // Notes only the kind of the argument, since that is what differs between the two modes.
    VelKit::Notification::Listen("weixin_share_success_ret", [&](Args args) { kinds.push_back(args[0].GetKind()); });
    const auto& shares = Hear("native_share_success");
    for (const bool isFishing : {false, true}) {
        NetPorts::Get().fishing.isRunning = [isFishing] { return isFishing; };
        // A malformed message from the host must not keep the callbacks after it from arriving.
        Host::Deliver(Host::kReceiverName, Host::kReceiverMethod, "[no callback");
        // Without a picture path nothing is shared. That is why two passes with two calls each
        // yield just two callbacks, and the first share command already names a.png.
        NativeManager::Instance()->WechatSharePic("", "scene", "title", "", "content");
        NativeManager::Instance()->WechatSharePic("a.png", "scene", "title", "", "content");
        RunFrames();
    }
    EXPECT_THAT(kinds, ElementsAre(Value::Kind::Text, Value::Kind::Json));
    EXPECT_THAT(shares, testing::Each(R"({"cmd":"native_share_success"})"));
    EXPECT_EQ(WriteJson(Commands("share").at(0)),
              R"({"cmd":"share","title":"title","content":"content","pic":"a.png","type":"scene","shareType":"pic"})");
}

TEST_F(NativeServices, SendOnlyTheKnownAnalyticsKeys) {
    // Looks at the latest analytics command each time it is called, so it must be called again
    // after every send.
    const auto lastInfo = [&] { return AsString(Member(Commands("GaSdkTrak").back(), "eventInfo")); };
    // The key duration is not a known one and is dropped, the number 2 is sent as text, and known
    // keys that were not given are sent as null.
    GaManager::SendGaLog4Lua("CL_PLAY", R"({"duration": 5, "round": 2, "action": "click"})");
    EXPECT_EQ(
        lastInfo(),
        R"({"button":null,"scene":null,"action":"click","stats":null,"trunk":null,"branch":null,"leaf":null,)"
        R"("round":"2","remark":null,"card1":null,"card2":null,"card3":null,"card5":null,"versionCode":"6.1210"})");

    // Once this is set, versionCode changes from 6.1210 to 7.1, while basevcode below still gives
    // 6.1210.
    BaseConfigs::Get().UdVersion = R"({"version": "7.1"})";
    GaManager::SendGaLog("CL_PLAY");
    EXPECT_EQ(lastInfo(), R"({"versionCode":"7.1"})");
    // Stepped time makes the time field predictable.
    Clock::UseSteppedTime(1234);
    GaManager::SendTecLog("BILOG_EVENT_MAIN", "null", "");
    EXPECT_EQ(lastInfo(), R"({"msg":"{}","time":"1234","basevcode":"6.1210","versionCode":"7.1"})");
}

TEST_F(NativeServices, TagThePlayerForCustomerService) {
    const Ref<CustomerServiceSDK> service = CustomerServiceSDK::Instance();
    // The player id 0 stands for nobody, so no user is attached to the chat.
    service->OpenCustomerService("0", "guest", "VIP1");
    EXPECT_FALSE(SupportChat::Current().user);

    // Each case holds a client id, a VIP level and the expected tags. The level "unknown" turns
    // into VIP0, while an empty one leaves the level out, separator included.
    const char* cases[][3] = {
        {"main", "VIP3", "VIP3, 渠道: nvGuest"}, {"x_douyin", "unknown", "VIP0,抖音"}, {"x_douyin", "", "抖音"}};
    for (const auto& [clientId, vip, tags] : cases) {
        VelKit::Util::ClientId = clientId;
        service->OpenCustomerService("7", "Lin", vip);
        EXPECT_EQ(SupportChat::Current().user->tags, tags);
    }
}

TEST_F(NativeServices, BringTheUnreadCountToTheMainThreadOnce) {
    const auto& counts = Hear(CUSTOMER_SERVICE_MESSAGE_COUNT_CHANGE);
    CustomerServiceSDK::Instance()->ResetInit();
    RunFrames();
    // Calls the chat's callback from another thread. The join ends that thread first, so the
    // checks below cannot race with it.
    std::jthread([] { SupportChat::Current().unreadCount(R"({"message": "4"})"); }).join();
    // The foreign thread must not touch the timer's list itself. The count gets there with the
    // next frame, and Timer::Update then raises the notification.
    EXPECT_THAT(VelKit::Timer::TimerEvents(), IsEmpty());
    RunFrames();
    VelKit::Timer::Update();
    EXPECT_THAT(counts, ElementsAre("4"));
}

TEST_F(NativeServices, ReportCrashesOnlyOnceStarted) {
    CrashReportAgent::SetUserId("7");
    CrashReportAgent::Init();
    CrashReportAgent::SetUserId("");
    CrashReportAgent::SetUserId("8");
    // Three calls to SetUserId lead to a single command: one came before Init and one carried an
    // empty id.
    EXPECT_THAT(Commands("CrashReportSetUserId"), SizeIs(1));
    // Guard catches the exception, and the report ends up in a file in the writable folder.
    Guard("a test", [] { throw StateError("Nobody handles this"); });
    EXPECT_THAT(Files::ReadText(data.writable + "/crashes.txt"), HasSubstr("Nobody handles this"));
}

TEST_F(NativeServices, LocateThePlayerUnlessTheServiceWillNot) {
    const struct {
        const char *key, *value;
        // The first two cases mark the limit: a position after 19 seconds still counts, one after
        // 20 comes too late.
        bool isLocated;
    } cases[] = {{"locationDelay", "19", true},
                 {"locationDelay", "20", false},
                 {"locationFails", "true", false},
                 {"locationEnabled", "false", false}};
    for (const auto& expected : cases) {
        // Clears what the previous case set, or its delay or failure would carry over into this
        // one.
        Location::Current() = {};
        Host::Set(expected.key, expected.value);
        bool isLocated = false;
        // Comparing with the host's latitude means that a callback with some other value counts as
        // not located, just like no callback at all.
        GPS::Instance()->StartGPS([&](float latitude, float) { isLocated = latitude == Location::Current().latitude; });
        // Runs past the 20 second limit, so a late answer would have had time to show up.
        RunSeconds(22);
        EXPECT_EQ(isLocated, expected.isLocated) << expected.key << ' ' << expected.value;
    }
}

TEST_F(NativeServices, ScaleAndUploadAHeadPicture) {
    const auto source = Make<PixelTexture>(4, 4);
    // Only the leftmost column is white. Halving the width by averaging would mix it with its
    // black neighbour into grey, so the pure colours expected below show that single pixels are
    // picked.
    for (int i = 0; i < 16; ++i) source->SetPixel(i % 4, i / 4, i % 4 == 0 ? Color::White() : Color::Black());
    const Ref<PixelTexture> head = CustomHeadManager::ScaleTexture(source, 2, 1);
    EXPECT_EQ(head->GetPixel(0, 0), Color::White());
    EXPECT_EQ(head->GetPixel(1, 0), Color::Black());

    std::vector<std::string> outcomes;
    VelKit::FrameworkPorts::Get().scripts.dispatchEvent = [&](const std::string&, Args args) {
        outcomes.push_back(args[0].ToString());
    };
    HttpServer uploads;
    uploads.Serve("/head", "{}");
    CustomHeadManager::UploadHead(head, uploads.Url("/head"), 7, "t");
    // Nothing is served at this path, so the upload fails.
    CustomHeadManager::UploadHead(head, uploads.Url("/missing"), 7, "t");
    // No frame runs after the uploads, so each must have reported its outcome by the time it
    // returned.
    EXPECT_THAT(outcomes, ElementsAre("success", "fail"));
    const HttpServer::Request request = uploads.Requests().front();
    EXPECT_EQ(request.headers.at("token"), "t");
    // The picture travels as Base64 inside the JSON body. Decoding it again shows that the scaled
    // picture was sent, two pixels wide.
    EXPECT_EQ(DecodePicture(FromBase64(AsString(Member(ParseJson(request.body), "picData")))).width, 2);
}

TEST(Battery, CapacityFollowsFromChargeInEitherUnit) {
    // Charge, percent and expected capacity. 3,000,000 is taken as thousandths and becomes 3000,
    // and 3000 * 100 / 75 gives 4000. At 0 percent the result is 0 instead of a division by zero.
    const int cases[][3] = {{3'000'000, 75, 4000}, {3000, 75, 4000}, {3000, 0, 0}};
    for (const auto& [charge, percent, capacity] : cases) {
        // Must be set before the reader is made, since its capacity is read straight after
        // construction.
        Battery::Current() = {.batteryCharge = charge, .batteryPercent = percent};
        EXPECT_EQ(BatteryReader().TotalCapacity, capacity);
    }
}

}  // namespace
