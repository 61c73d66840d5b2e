/*
 * Tests the game connection from NetCenter's calls down to the bytes on the socket. A connection
 * counts as made once the server has sent four hex digits, the seed that scrambles the frames in
 * both directions. What arrives is compressed, what leaves is not, and either direction can add a
 * key of its own later. The socket works beside the main thread and queues its messages and its
 * end, and the frames deliver them in that order. One fixture plays the server by hand, the other
 * talks to a local development server.
 */
#include <thread>

#include "devserver/areas/fishing/game_socket.h"
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/account/sdk_interface.h"
#include "fishing/shell/global.h"
#include "fishing/shell/net/net_center.h"
#include "net/session/frame.h"
#include "platform/crypto/digest.h"
#include "platform/storage/compression.h"
#include "shell_fixture.h"
#include "support/dev_server.h"

namespace Fish {
namespace {

using namespace Platform;
using namespace Testing;
namespace Frame = Halmora::Frame;

class SocketTest : public ShellTest {
protected:
    SocketTest() {
        Hear({"SOCKET_CONNECT_SUCCESS", "SOCKET_CONNECT_FAILED", "SOCKET_CONNECT_ERROR", "SOCKET_NOT_CONNECTED",
              "SOCKET_RECV_HEARTBEAT"});
        // The end of a connection comes as a message with its own key, not as an event like those
        // above.
        Note({"socket_closed"});
    }

    /// Notes the messages of these keys among the events, each with its result's "n" if it has one.
    void Note(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) {
            NetCenter::Listen(key, [this, key](const Json& message) {
                heard.push_back(key + TextForm(Member(Member(message, "result"), "n")));
            });
        }
    }
};

/// The test itself plays the server, byte by byte.
class GameSocketOnTheWire : public SocketTest {
protected:
    static constexpr int kSeed = 0x1a2b;

    // Global has to exist, as its updates deliver what the socket has queued.
    GameSocketOnTheWire() { Global::inst(); }

    // Sends the seed in two parts and in mixed case, so the client has to collect four digits and
    // accept both. Assigning the peer also ends the one from an earlier call.
    void Connect() {
        NetCenter::Connect("127.0.0.1", listener.Port());
        peer = listener.Accept(15);
        peer->Send(AsBytes("1A"));
        peer->Send(AsBytes("2b"));
        ASSERT_EQ(Await(1), Texts{"SOCKET_CONNECT_SUCCESS"});
    }

    void Say(std::string_view plain) { peer->Send(Frame::Serialize(kSeed, Deflate(AsBytes(plain)))); }

    // Reads the length from the header and undoes the scramble by applying it again with the same
    // seed. A ring key, once in use, is still on the bytes that this returns.
    Bytes ReceivePayload() {
        std::array<uint8_t, 4> header;
        EXPECT_TRUE(peer->ReceiveAll(header, 15));
        Bytes payload(Frame::ReadHeader(header));
        EXPECT_TRUE(peer->ReceiveAll(payload, 15));
        Frame::Scramble(kSeed, payload);
        return payload;
    }

    TcpListener listener;
    std::unique_ptr<TcpSocket> peer;
};

TEST_F(GameSocketOnTheWire, DropsWhatIsNoMessageAndReportsTheCloseLast) {
    Note({"a", "a_b"});
    Connect();
    // A length of zero is a heartbeat and has no payload.
    peer->Send(AsBytes("0000"));
    EXPECT_EQ(Await(1), Texts{"SOCKET_RECV_HEARTBEAT"});

    Say(R"({"cmd": "a", "result": {"action": "b"}})");
    // Five payloads in a row are dropped: JSON that is no object, a record cut short, a switch to
    // a key that was never added, a text too long once unpacked, and bytes that are not compressed
    // data. The connection survives them.
    Say("[1]");
    Say("$fs\x05\x01");
    Say("$fs\x12\x03");
    Say(R"({"cmd": "a", "pad": ")" + std::string(65'536, ' ') + R"("})");
    peer->Send(Frame::Serialize(kSeed, Bytes(65'535, 1)));
    // Without "cmd" no key can be formed. That is logged as an error instead of a drop, and the
    // messages behind it still arrive.
    Say(R"({"result": {"action": "b"}})");
    // A result that is no object adds no action, so the key is "a" alone and not "a_b".
    Say(R"({"cmd": "a", "result": 1})");
    Say(R"({"cmd": "a"})");
    peer->Close();
    EXPECT_EQ(Await(4), (Texts{"a_b", "a", "a", "socket_closed"}));
    EXPECT_EQ(
        std::ranges::count_if(logged.Warnings(), [](auto& line) { return line.starts_with("NetSocket dropped"); }), 5);
    EXPECT_TRUE(At(logged.Errors(), 0).starts_with("NetCenter exception: KeyError"));

    NetCenter::Send({{"cmd", "late"}});
    EXPECT_EQ(Await(1), Texts{"SOCKET_NOT_CONNECTED"});
}

TEST_F(GameSocketOnTheWire, SendsEverythingInOrderAcrossItsBuffers) {
    Connect();
    // 16,380 bytes and the 4 of the header make 16,384, the longest frame that is sent. The
    // message of 16,381 bytes goes first and must vanish, so the first payload to arrive is the
    // one for index 1, with 97 bytes.
    const auto lengthOf = [](int index) { return static_cast<size_t>(index % 5 == 0 ? 16'380 : index * 97); };
    NetCenter::SendHotMessage(std::string(16'381, '!'));
    for (int index = 1; index <= 60; ++index)
        NetCenter::SendHotMessage(std::string(lengthOf(index), static_cast<char>(index)));
    for (int index = 1; index <= 60; ++index) ASSERT_TRUE(ReceivePayload() == Bytes(lengthOf(index), index)) << index;

    for (const auto send : {NetCenter::CatchVerify, NetCenter::CatchVerify2, NetCenter::TurretCatchVerify,
                            NetCenter::TurretCatchVerify2}) {
        send(1, 2, 3, 4, 5, 6, 0, 1);
    }
    // Byte 3 follows the "$fs" prefix and holds the command, which tells the four calls apart.
    for (const int command : {4, 7, 14, 17}) EXPECT_EQ(ReceivePayload().at(3), command);
}

TEST_F(GameSocketOnTheWire, SwitchesToARingKeyInEachDirection) {
    Deployment::Use({{"fishing", JsonObject{{"moduli", JsonArray{"77"}}}}});
    Note({"upgrade_protocol", "a"});
    Connect();
    NetCenter::UpgradeProtocol("2");
    // Twenty zero bytes, as many as a SHA-1 digest has, so masking them shows the key itself. The
    // request before it still leaves without the key, and this message is the first to use it.
    NetCenter::SendHotMessage(std::string(20, '\0'));
    // 2 to the 65537th is 18 modulo 77.
    EXPECT_EQ(AsChars(ReceivePayload()), std::string(4, '\0') + "000212");
    const Bytes key = Sha1(AsBytes("2"));
    EXPECT_EQ(ReceivePayload(), key);

    // The explicit length keeps the final zero, which names slot 0. From this record on, incoming
    // payloads need the key as well, applied after compressing and before the frame's scramble.
    Say(std::string_view("$fs\x12\0", 5));
    Bytes masked = Deflate(AsBytes(R"({"cmd": "a"})"));
    for (size_t i = 0; i < masked.size(); ++i) masked[i] ^= key[i % key.size()];
    peer->Send(Frame::Serialize(kSeed, masked));
    EXPECT_EQ(Await(2), (Texts{"upgrade_protocol", "a"}));
}

TEST_F(GameSocketOnTheWire, NeverReportsAnOldConnectionAgainstANewOne) {
    for (int round = 0; round < 20; ++round) {
        // Takes the connection but never sends a seed, so the attempt stays unfinished. Even
        // rounds close it and odd rounds connect over it, and the second Connect below replaces a
        // connection that works.
        const TcpListener silent;
        NetCenter::Connect("127.0.0.1", silent.Port());
        if (round % 2 == 0) NetCenter::Close();
        Connect();
        Connect();
    }
    NetCenter::Close();
    // Closing by one's own call is not reported, and neither are the ends of the connections that
    // were replaced.
    RunFrames(3);
    EXPECT_EQ(heard, Texts{});

    listener.Close();
    NetCenter::Connect("127.0.0.1", listener.Port());
    EXPECT_EQ(Await(1), Texts{"SOCKET_CONNECT_FAILED"});
}

TEST_F(GameSocketOnTheWire, ForgetsAQueuedEndWhenTheRulesReconnect) {
    Note({"a"});
    Connect();
    Say(R"({"cmd": "a"})");
    peer->Close();
    // No frame runs, so both the message and the end stay in the queue.
    while (std::ranges::count(logged.Warnings(), "Stop Stop Stop") == 0) std::this_thread::yield();

    const TcpListener silent;
    // Connecting anew discards the old connection's end, which would otherwise look like the end
    // of the new one. The message queued before it is still delivered.
    NetCenter::Connect("127.0.0.1", silent.Port());
    RunFrames(3);
    EXPECT_EQ(heard, Texts{"a"});
}

class GameSocketAtTheServer : public SocketTest {
protected:
    GameSocketAtTheServer() {
        Note({"bind_user", "table_echo", "catch_failed"});
        // The server works on other threads, so its players and handlers are changed under its
        // lock, which is held until the constructor ends.
        const auto lock = server.Lock();
        angler = AnglerOf(server.players.OfGuest("device"));
        RoleData::userId = angler.userId;
        Global::Get().token = angler.token;

        auto& game = server.Shared<DevServer::GameSocket>();
        game.handlers["table_echo"] = [](DevServer::GameCall& call) { call.Reply({{"n", Member(call.params, "n")}}); };
        // Answers each shot with record 6, laid out as bullet, fish and reason, which the client
        // reads as "catch_failed".
        game.fired += [](DevServer::GameConnection& from, const DevServer::FireRecord& shot) {
            from.Send(DevServer::ServerRecord(6).U8(shot.bulletId).U16(1).U8(0));
        };
    }

    // The address comes from the server too, through a callback that then connects, so the test
    // has to wait for the event.
    void Connect() {
        SDK::GetConn([](int, const std::string& text) {
            const Json result = Member(ParseJson(text), "result");
            NetCenter::Connect(AsString(Member(result, "ip")), AsInt(Member(result, "port")));
        });
        ASSERT_EQ(Await(1), Texts{"SOCKET_CONNECT_SUCCESS"});
    }

    void Bind(JsonObject params) {
        // Inserting keeps members that are already there, so a test can pass its own authorCode
        // and it is not replaced.
        params.insert({{"userId", angler.userId}, {"authorCode", angler.authorCode}});
        NetCenter::Send({{"cmd", "bind_user"}, {"params", params}});
    }

    LocalServer server;
    DevServer::Angler angler;
};

// Runs the eight pairs of flag and key index twice: round 7 has flag 3 and index 1. After each
// bind a JSON message and a binary shot must both come back, in order, which works only if the two
// sides switched keys at the same point.
TEST_F(GameSocketAtTheServer, AgreesOnTheKeysOfEveryBindFlag) {
    for (int round = 0; round < 16; ++round) {
        Connect();
        Bind({{"bind_flag", round % 4}, {"encrypt_key", round / 4 % 2}});
        NetCenter::Send({{"cmd", "table"}, {"params", JsonObject{{"action", "echo"}, {"n", round}}}});
        NetCenter::FireVerify(angler.userId, 1, 1, 1, 0, 0, 5);
        ASSERT_EQ(Await(3), (Texts{"bind_user", "table_echo" + ToText(round), "catch_failed"}));
    }
}

TEST_F(GameSocketAtTheServer, SendsNothingOfABindThatCannotBeSetUp) {
    Connect();
    // Both calls fail before anything is sent or switched. The plain bind that follows on the same
    // connection shows it, as the server could not read it otherwise.
    EXPECT_THROW(Bind({{"bind_flag", 3}, {"encrypt_key", 2}}), IndexError);
    EXPECT_THROW(Bind({{"bind_flag", 3}, {"install_uuid", "mine"}}), KeyError);
    Bind({});
    EXPECT_EQ(Await(1), Texts{"bind_user"});

    Connect();
    // The server answers a wrong code by closing the connection, without a reply to the bind.
    Bind({{"authorCode", "guessed"}});
    EXPECT_EQ(Await(1), Texts{"socket_closed"});
}

}  // namespace
}  // namespace Fish
