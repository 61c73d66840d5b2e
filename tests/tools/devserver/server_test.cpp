/*
 * Runs the development server inside the test and talks to it over real connections: HTTP for
 * content, accounts and control commands, and a TCP socket for the hall. Each test gets a fresh
 * folder with small content files. Control commands change how the running server answers, so the
 * order of commands and requests within a test matters.
 */
#include <future>

#include <gmock/gmock.h>

#include "net/session/frame.h"
#include "platform/http/http.h"
#include "platform/storage/compression.h"
#include "support/dev_server.h"

namespace {

using namespace DevServer;
using namespace Platform;
using namespace std::chrono_literals;
using testing::HasSubstr;

class DevelopmentServer : public testing::Test {
protected:
    DevelopmentServer() {
        dir.Write("build/content/remote/hall.version", "first version");
        dir.Write("build/content/remote/fish.version", "fish");
        dir.Write("build/content/remote-next/hall.version", "next version");
        Start();
    }

    void Start() {
        // `emplace` destroys a running server before it makes the new one. The deployment is
        // loaded afterwards, so that its settings are those of the new server.
        server.emplace(Server::Options{dir / "state", dir / "build"});
        Deployment::Load(dir / "state/config.json");
    }

    HttpResponse Get(std::string_view path, uint64_t rangeStart = 0) {
        HttpRequest request = HttpRequest::Get(server->Url(path), 20);
        request.rangeStart = rangeStart;
        return HttpClient::Fetch(request);
    }

    HttpResponse Command(const std::string& line) {
        return HttpClient::Fetch(HttpRequest::Post(Deployment::Text("devserver.control"), line, "text/plain", 20));
    }

    Account NewGuest(const std::string& uuid) {
        // The test thread shares the players with the server. The account is returned as a copy,
        // usable after the lock goes.
        const auto lock = server->Lock();
        return server->players.OfGuest(uuid);
    }

    /// Sends the messages on a new connection. Gives the answer to a visit, past whatever the areas push.
    std::string Converse(std::initializer_list<std::string> messages) {
        TcpSocket socket;
        socket.Connect("127.0.0.1", server->hall.socket.Port());
        std::array<uint8_t, 4> header;
        socket.ReceiveAll(header, 20);
        // The first header carries the seed that scrambles this connection's messages; the later
        // ones carry the length of a payload.
        const int32_t seed = Halmora::Frame::ReadHeader(header);
        for (const std::string& message : messages) socket.Send(Halmora::Frame::Serialize(seed, AsBytes(message)));
        while (socket.ReceiveAll(header, 20)) {
            Bytes payload(Halmora::Frame::ReadHeader(header));
            socket.ReceiveAll(payload, 20);
            Halmora::Frame::Scramble(seed, payload);
            std::string text(AsChars(Inflate(payload)));
            if (text.find(R"("visits")") != text.npos) return text;
        }
        return "closed";
    }

    // Declared before the server, so it is destroyed after it and the folder outlives its user.
    Testing::TempDir dir;
    std::optional<Server> server;
    const std::string kVersion = "/content/any/6.1210/android/hall.version";
};

TEST_F(DevelopmentServer, ServesTheChosenContentWithRanges) {
    // "first version" has 13 bytes: from 6 on "version" is left, and from 13 on nothing, hence the
    // 416 below.
    const HttpResponse tail = Get(kVersion, 6);
    EXPECT_EQ(tail.Text(), "version");
    EXPECT_EQ(tail.RangeStart(), 6u);
    EXPECT_EQ(Get(kVersion, 13).status, 416);
    EXPECT_EQ(Get("/content/..%2f..%2fstate%2fsecrets.json").status, 404);

    Command("content next");
    EXPECT_EQ(Get(kVersion).Text(), "next version");
    Command("content main-down");
    EXPECT_EQ(Get(kVersion).status, 503);
    // "remote-next" has no fish.version, so this answer also shows that the content is back to
    // "remote".
    EXPECT_EQ(Get("/fallback/fish.version").Text(), "fish");
    Command("content down");
    EXPECT_EQ(Get("/fallback/fish.version").status, 503);
    EXPECT_EQ(Command("content sideways").status, 400);

    Command(R"(ping {"*": {"num": "7.0"}})");
    EXPECT_EQ(Get("/account/v2/game/transToUT?action=cliPing&clientId=me&ver=2").Text(), R"({"me":{"num":"7.0"}})");
}

TEST_F(DevelopmentServer, SpoilsAsManyRepliesAsItIsTold) {
    for (const char* command : {"drop hall.version 2", "cut hall.version 2", "corrupt hall.version 2"}) {
        SCOPED_TRACE(command);
        Command(command);
        EXPECT_EQ(Get("/content/fish.version").Text(), "fish");
        // The fish request must not use up the count, so the next two replies are spoiled and the
        // third is whole.
        for (int reply = 0; reply < 2; ++reply) EXPECT_NE(Get(kVersion).Text(), "first version");
        EXPECT_EQ(Get(kVersion).Text(), "first version");
    }

    Command("stall / always");
    // This request blocks until `mend`, so it runs on its own thread while the test sends the
    // command.
    auto stalled = std::async(std::launch::async, [&] { return Get(kVersion).Text(); });
    EXPECT_EQ(stalled.wait_for(100ms), std::future_status::timeout);
    Command("mend");
    EXPECT_EQ(stalled.get(), "first version");
    // Three commands with three requests each, and the stalled one, make 10.
    EXPECT_TRUE(Command("count hall.version 10").Succeeded());
}

TEST_F(DevelopmentServer, RefusesWhatIsNotProved) {
    // The order matters: lin is the first guest and so has the id 7000001 that the addresses below
    // spell out.
    const Account lin = NewGuest("lin"), mei = NewGuest("mei");
    const auto snsId = [&](const Account& who) {
        return VelKit::FtDes::FtEncode(fmt::format("cm2halmora:{}", who.platformUserId));
    };
    const std::string grant = "/sdk/open/v4/user/get_login_token?user_id=7000001&token=";
    const std::string bind = "/account/open/v3/user/processSnsId?snsToken=" + lin.snsToken + "&snsId=";
    // Code 0 means accepted. The grant and the bind each appear once with lin's identity
    // throughout and once with mei's mixed in, so the refusal comes from the mismatch and not from
    // the address.
    const std::pair<std::string, int> cases[] = {
        {grant + lin.platformToken, 0},
        {grant + mei.platformToken, 1},
        {bind + snsId(lin), 0},
        {bind + snsId(mei), 1},
        {"/account/open/v4/pay/order?appInfo=&prodId=1&userId=10001&code=0", 1},
        {"/payments/paid?key=guess&payment=" +
             UrlEncode(R"({"userId":7000001,"gameId":81405,"proId":"1","proPrice":1})"),
         1},
    };
    for (const auto& [path, code] : cases)
        EXPECT_THAT(Get(path).Text(), HasSubstr(fmt::format("\"code\":{}", code))) << path;
}

TEST_F(DevelopmentServer, DispatchesTheMessagesOfBoundPlayersAndRemembersThem) {
    const Account lin = NewGuest("lin");
    const auto bind = [&](int64_t userId) {
        return fmt::format(R"({{"cmd":"bind_user","params":{{"userId":{},"authorCode":"{}"}}}})", userId,
                           lin.authorCode);
    };
    const std::string visit = R"({"cmd":"game","params":{"action":"visit"}})";
    // The handler is registered on one server object, so this is called again after the restart.
    const auto countVisits = [&] {
        const auto lock = server->Lock();
        server->hall.On("game_visit", [](HallCall& call) {
            call.Reply({{"visits", ++call.player.State<int>("visits")}});
        });
    };

    countVisits();
    // Each of these three closes the connection. The visit sent before a bind is not counted, so
    // the first bound one gives 1 below.
    EXPECT_EQ(Converse({visit}), "closed");
    EXPECT_EQ(Converse({"garbage"}), "closed");
    EXPECT_EQ(Converse({bind(lin.userId + 1)}), "closed");
    EXPECT_EQ(Converse({bind(lin.userId), visit}),
              R"({"cmd":"game","result":{"visits":1,"action":"visit","gameId":9999,"userId":10001}})");

    const std::string key = Deployment::Text("tokenCodec.key");
    // The new server works on the same state folder: the visit count goes on to 2, and the key is
    // unchanged.
    Start();
    countVisits();
    EXPECT_THAT(Converse({bind(lin.userId), visit}), HasSubstr(R"("visits":2)"));
    EXPECT_EQ(Deployment::Text("tokenCodec.key"), key);
}

}  // namespace
