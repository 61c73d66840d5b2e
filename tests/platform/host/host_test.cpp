/*
 * Plays the part of the app towards the host layer: it sends JSON commands and collects the
 * callbacks that come back. Answers are delivered by object name and method name to a Receiver in
 * the scene, which notes the "cmd" of each message. They arrive in a later frame, so a test has to
 * run frames before it looks. Payment goes through a sheet on screen and a local server, and other
 * tests cover web addresses and settings given as text.
 */
#include "platform/host/host.h"

#include "platform/core/describe.h"
#include "platform/host/device.h"
#include "platform/scene/scene.h"
#include "platform/storage/deployment.h"
#include "platform/ui/label.h"
#include "support/frames.h"
#include "support/http_server.h"
#include "support/logged.h"
#include "support/overlay_test.h"
#include "support/temp_dir.h"
#include "support/touch.h"

namespace {

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct Receiver : Component {
    void Take(const std::string& text) { callbacks.push_back(AsString(Member(ParseJson(text), "cmd"))); }

    std::vector<std::string> callbacks;
};

// Delivery finds the method by its name at run time, so the receiver has to be described with Take
// under the name the host uses.
const Bindings kBindings([] {
    Describe<Receiver, Component>("Receiver").Method(Host::kReceiverMethod, &Receiver::Take);
});

class HostLayer : public OverlayTest {
protected:
    TempData data;
    // Created for each test under the name that the host's own answers are addressed to.
    Ref<Receiver> receiver = SceneObject::Create(Host::kReceiverName)->AddComponent<Receiver>();
};

TEST_F(HostLayer, AnswersInALaterFrame) {
    const char* cases[][2] = {
        {R"({"cmd": "getClientId"})", "set_clientId"},
        {R"({"cmd": "GetSchemeStr"})", "schemeStr"},
        {R"({"cmd": "getSms", "mobile": "13800138000"})", "native_smscode_success"},
        {R"({"cmd": "getSmsB", "mobile": "138"})", "native_smscode_failed"},
        {R"({"cmd": "bindByVerifyCode", "mobile": "13800138000", "smsCode": "123456"})", "native_bind_phone_success"},
        {R"({"cmd": "mobileLogin", "mobile": "13800138000", "smsCode": "0"})", "login_failed_ret"},
    };
    for (const auto& [command, answer] : cases) {
        receiver->callbacks.clear();
        // An unknown command must bring no callback, or the exact match below would find two.
        Host::callSDKFunction(R"({"cmd": "unknown"})");
        Host::callSDKFunction(command);
        // Nothing may arrive within the call itself, since the caller may not be ready for an
        // answer yet.
        EXPECT_THAT(receiver->callbacks, IsEmpty());
        RunFrames();
        EXPECT_THAT(receiver->callbacks, ElementsAre(answer));
    }
}

TEST_F(HostLayer, AddressesAnyNamedObject) {
    const Ref<Receiver> other = SceneObject::Create("Other")->AddComponent<Receiver>();
    // A target that does not exist costs a warning and must not hold up the delivery after it.
    Host::Deliver("Missing", Host::kReceiverMethod, "{}");
    Host::Deliver("Other", Host::kReceiverMethod, R"({"cmd": "hello"})");
    RunFrames();
    EXPECT_THAT(other->callbacks, ElementsAre("hello"));
    EXPECT_THAT(logged.Warnings(), ElementsAre(HasSubstr("Missing")));
}

TEST_F(HostLayer, ReportsAPaymentOnlyWhenItsSheetIsConfirmed) {
    HttpServer server;
    server.Serve("/paid", R"({"result": {"code": 0}})");
    Deployment::Use({{"host", JsonObject{{"paymentUrl", server.Url("/paid")}, {"paymentKey", "key"}}}});
    // A window of the app, as far in front as one can be.
    canvas->GetComponent<Canvas>()->SetSortingOrder(32767);
    // Covers the screen, so the taps below succeed only if the payment sheet lies above it and
    // takes them first.
    Add("window", {0, 0, 4000, 4000});

    for (const std::string choice : {"cancel", "fail", "pay"}) {
        Host::callSDKFunction(R"({"cmd": "pay", "proPrice": 6.0, "proName": "60钻石"})");
        RunFrames();
        // The sheet must tell the user that no real money is charged.
        EXPECT_THAT(Scene::Find("HostPaymentSheet/panel/note")->GetComponent<Label>()->Text(),
                    HasSubstr("不会产生任何真实扣款"));
        // Checked again on each round, so this also shows that cancelling and failing sent nothing
        // to the server.
        EXPECT_THAT(server.Requests(), IsEmpty());
        Tap(Scene::Find("HostPaymentSheet/panel/" + choice));
        EXPECT_FALSE(Scene::Find("HostPaymentSheet"));
    }
    // A confirmed payment waits for the server's reply, which takes an unknown number of frames.
    ASSERT_TRUE(RunUntil([&] { return receiver->callbacks.size() == 3; }));
    EXPECT_THAT(receiver->callbacks, ElementsAre("buy_cancel_ret", "native_pay_failed", "native_pay_success"));
}

TEST_F(HostLayer, OpensWebAddressesOnly) {
    std::vector<std::string> opened;
    Host::OnUrlOpened() += [&](const std::string& url) { opened.push_back(url); };
    // Refused are a local file, text that looks like a command-line option, a scheme that merely
    // begins like http, and nothing at all. The scheme may be in capitals, and the shell
    // characters in the last address must come through unchanged.
    for (const char* url : {"file:///etc/passwd", "--help", "httpx://a", "", "HTTPS://example.com/?a=$(b)"})
        Host::OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.com/?a=$(b)"));
    // A resource name may not climb out of its folder.
    EXPECT_THROW(Host::readFromResource("../secret"), ArgumentError);
}

TEST_F(HostLayer, TakesValuesByName) {
    EXPECT_GT(Host::GetFreeDiskSpace(), 0);
    Host::Set("freeSpace", "0");
    Host::Set("reachability", "Carrier");
    EXPECT_EQ(Host::GetFreeDiskSpace(), 0);
    EXPECT_EQ(Device::Current().reachability, Reachability::Carrier);
    // A known name with a value that does not parse gives FormatError, while an unknown name gives
    // KeyError.
    EXPECT_THROW(Host::Set("freeSpace", "plenty"), FormatError);
    EXPECT_THROW(Host::Set("payment", "maybe"), FormatError);
    EXPECT_THROW(Host::Set("colour", "red"), KeyError);
}

}  // namespace
