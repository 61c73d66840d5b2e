/*
 * Checks how server messages reach their handlers, and how a typed request travels to the server
 * and back. A test registers handlers under a key made of the command and, where there is one, the
 * action, then raises RawMsg with the message's text. Handlers note their calls in a shared list,
 * which CallsFor returns and empties, so each expectation sees one message. The last test logs in
 * and uses the development server instead of raised messages.
 */
#include "mahjong/hall/messages/net_work_wrapper.h"
#include "mahjong/hall/messages/send_data.h"
#include "net/config/configs.h"
#include "support/logged.h"
#include "support/net_test.h"

namespace Halmora {
namespace {

using namespace Platform;
using Texts = std::vector<std::string>;

struct Handlers : Object {
    void Typed(const MJMsgBody& body) { calls.push_back("typed " + body.action); }
    void Other(const MJMsgBody&) { calls.emplace_back("other"); }
    void Raw(const Json& document) { calls.push_back("raw " + TextForm(Member(document, "cmd"))); }

    Texts calls;
};

// The action is joined to the request's command, so "game" with this default reaches the server as
// game_double.
struct Doubling : BaseSendData {
    std::string action = "double";
    int32_t number = 0;
};
// Boost.Describe lists the members by name, which makes them visible to generic code. A field left
// out of the list would be invisible there.
BOOST_DESCRIBE_STRUCT(Doubling, (BaseSendData), (action, number))

struct Doubled : MJMsgBasePackage {
    Doubling result;
};
BOOST_DESCRIBE_STRUCT(Doubled, (MJMsgBasePackage), (result))

class Dispatcher : public Testing::NetTest {
protected:
    Texts CallsFor(const std::string& text) {
        // The calls are read straight after the trigger, so this relies on the dispatcher running
        // its handlers before Trigger returns.
        Notification::Trigger("RawMsg", {text});
        return std::exchange(handlers->calls, {});
    }

    Testing::Logged logged;
    Ref<Handlers> handlers = Make<Handlers>();
    Ref<NetWorkWrapper> dispatcher = NetWorkWrapper::Instance();
};

TEST_F(Dispatcher, RoutesByCommandAndActionToTypedHandlersFirst) {
    // The raw handler is registered first on purpose, because the typed one must still be called
    // before it.
    dispatcher->RegisterMsg("game_sign", &*handlers, &Handlers::Raw);
    dispatcher->RegisterMsg("game_sign", &*handlers, &Handlers::Typed);
    dispatcher->RegisterMsg("game", &*handlers, &Handlers::Typed);

    // The command "game" with the action "sign" looks up game_sign, and the handler of plain
    // "game" stays out of it. Without an action the key is just "game". An unknown action finds no
    // handler and is not an error.
    EXPECT_EQ(CallsFor(R"({"cmd": "game", "result": {"action": "sign"}})"), (Texts{"typed sign", "raw game"}));
    EXPECT_EQ(CallsFor(R"({"cmd": "game", "result": {}})"), Texts{"typed "});
    EXPECT_EQ(CallsFor(R"({"cmd": "game"})"), Texts{"typed "});
    EXPECT_EQ(CallsFor(R"({"cmd": "game", "result": {"action": "unknown"}})"), Texts{});
    EXPECT_EQ(logged.Errors(), Texts{});

    // An empty text, an array and an object without a command reach no handler and log one error
    // each.
    for (const char* junk : {"", "[1]", R"({"result": {"action": "sign"}})"}) EXPECT_EQ(CallsFor(junk), Texts{});
    EXPECT_EQ(logged.Errors().size(), 3u);
}

TEST_F(Dispatcher, ListsAHandlerOnceAtItsLatestPlace) {
    // Registering Typed again moves it behind Other instead of adding a second entry.
    for (auto method : {&Handlers::Typed, &Handlers::Other, &Handlers::Typed})
        dispatcher->RegisterMsg("a", &*handlers, method);
    EXPECT_EQ(CallsFor(R"({"cmd": "a"})"), (Texts{"other", "typed "}));

    dispatcher->UnregisterMsg("a", &*handlers, &Handlers::Other);
    EXPECT_EQ(CallsFor(R"({"cmd": "a"})"), Texts{"typed "});
}

TEST_F(Dispatcher, AFailingHandlerEndsOnlyItsOwnMessage) {
    dispatcher->RegisterMsg("a", [](const MJMsgBody& body) { body.to<Doubled>(); });
    dispatcher->RegisterMsg("a", &*handlers, &Handlers::Raw);

    // The text "one" does not fit the integer field, so the conversion throws and the raw handler
    // behind it is skipped. The next message runs through both handlers again.
    EXPECT_EQ(CallsFor(R"({"cmd": "a", "result": {"number": "one"}})"), Texts{});
    ASSERT_EQ(logged.Errors().size(), 1u);
    EXPECT_TRUE(logged.Errors()[0].starts_with("DispatchMsg exception: "));
    EXPECT_EQ(CallsFor(R"({"cmd": "a", "result": {"number": 1}})"), Texts{"raw a"});
}

TEST_F(Dispatcher, ATypedRequestReachesTheServerAndItsReplyTheHandler) {
    Json received;
    server.hall.On("game_double", [&](DevServer::HallCall& call) {
        received = call.params;
        call.Reply({{"number", 2 * AsInt(Member(call.params, "number"))}});
    });
    // Zero stands for no reply yet, which works because the expected answer is 42.
    int32_t answer = 0;
    dispatcher->RegisterMsg("game_double", [&](const MJMsgBody& body) { answer = body.to<Doubled>().result.number; });
    ASSERT_TRUE(LogInAsGuest());

    SendData<Doubling> request("game");
    request.params.number = 21;
    request.Send();

    ASSERT_TRUE(Testing::RunUntil([&] { return answer != 0; }));
    EXPECT_EQ(answer, 42);
    // The whole document is compared, so a field too many fails as well as a missing one. The ids
    // and the client come with the request, not from the test.
    const JsonObject expected{
        {"gameId", 9999}, {"userId", 10001}, {"clientId", HLConfigs::clientId()}, {"action", "double"}, {"number", 21}};
    EXPECT_EQ(received, Json(expected));
}

}  // namespace
}  // namespace Halmora
