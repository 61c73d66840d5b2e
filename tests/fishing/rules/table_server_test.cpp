/*
 * Plays on a shared fishing table through the server's own handlers and checks the messages that
 * come back over a real loopback socket. A Client calls the handlers of GameSocket directly,
 * without sending a request, and Next then reads, unscrambles, inflates and parses the replies
 * until one has the wanted name. The fixture gives two such players on one server, so a test can
 * act as one and listen as the other. Next drops the messages it passes over, so replies must be
 * asked for in the order in which they were sent.
 */
#include <gtest/gtest.h>

#include "devserver/areas/fishing/game_socket.h"
#include "fishing/shell/net/binary_records.h"
#include "net/session/frame.h"
#include "platform/storage/compression.h"
#include "support/dev_server.h"

namespace {

using namespace Platform;
using namespace DevServer;
using namespace Halmora;

constexpr int kTenfold = 3;  ///< The weapon whose shot costs 10.

/// A player on a loopback connection, past the key setup.
class Client {
public:
    // Connecting before Accept does not block, because the system completes the connection for a
    // listening port. The listener can go at the end of the constructor, as the accepted socket
    // lives on in the peer.
    Client(Server& server, const std::string& uuid) : game(server.Shared<GameSocket>()) {
        TcpListener listener;
        socket.Connect("127.0.0.1", listener.Port());
        peer = std::make_shared<Peer>(listener.Accept(15), server.faults);
        connection = std::make_shared<GameConnection>(*peer, server.players.OfGuest(uuid), Bytes());
    }

    Json Call(const std::string& cmd, const Json& params = {}) {
        GameCall call{*connection, cmd, params};
        game.handlers.at(cmd)(call);
        return Next(cmd);
    }

    void Fire(int bulletId) {
        game.fired(*connection, {.weaponId = kTenfold, .target = {0.25f, 0}, .bulletId = bulletId});
    }
    void Hit(int bulletId, int fishId) {
        game.hit(*connection, {.bulletId = bulletId, .fishId = fishId, .direction = {}});
    }

    /// The fields of the next message of that name.
    Json Next(std::string_view cmd) {
        // The loop ends when no whole header arrives any more. Scrambling comes off before
        // inflating, using the seed of the server's own peer object, so both ends share the key.
        for (std::array<uint8_t, 4> header; socket.ReceiveAll(header, 15);) {
            Bytes payload(Frame::ReadHeader(header));
            if (!socket.ReceiveAll(payload, 15)) break;
            Frame::Scramble(peer->seed, payload);
            const Bytes plain = Inflate(payload);
            const Json message =
                Fish::IsBinaryRecord(plain) ? Json(*Fish::ReadServerRecord(plain)) : ParseJson(AsChars(plain));
            // Messages without a "result" are returned whole, including "cmd", as the
            // fire_broadcast check expects.
            if (TextForm(Member(message, "cmd")) == cmd)
                return HasMember(message, "result") ? Member(message, "result") : message;
        }
        throw IoError("No \"{}\" came", cmd);
    }

private:
    GameSocket& game;
    TcpSocket socket;
    std::shared_ptr<Peer> peer;
    // Declared after the peer it was built from, so it is released first.
    std::shared_ptr<GameConnection> connection;
};

class TableServer : public testing::Test {
protected:
    Testing::LocalServer server;
    // Held for the whole test, and recursive so that calls on this thread can lock it again. It is
    // declared before the clients, so they are gone before it is released.
    std::unique_lock<std::recursive_mutex> lock = server.Lock();
    Client first{server, "first"};
    Client second{server, "second"};
};

// A new table is 11 seconds into the track "reef". Fish 10 is its shark, and fish 32 is still to come.

TEST_F(TableServer, PaysForAFishOnceAndOnlyForAPaidBullet) {
    server.Control("luck always");
    first.Call("table_enter");
    for (const int bulletId : {1, 2, 3}) first.Fire(bulletId);
    first.Hit(1, 10);
    EXPECT_EQ(Member(first.Next("catch_success"), "items"), ParseJson(R"([{"itemId": 1, "count": 600}])"));

    // Each hit has one thing wrong with it. Bullets 2 and 3 were fired and not yet spent, so only
    // the fish can be the cause there.
    const std::tuple<const char*, int, int> refused[] = {
        {"a spent bullet", 1, 4}, {"an unpaid bullet", 9, 4}, {"a caught fish", 2, 10}, {"a fish to come", 3, 32}};
    for (const auto& [what, bulletId, fishId] : refused) {
        first.Hit(bulletId, fishId);
        EXPECT_EQ(Member(first.Next("catch_failed"), "reason"), 2) << what;
    }
    first.Fire(4);
    // Four shots at 10 and one catch of 600 make 10,560, so the refused hits changed nothing. The
    // replies to the first three shots were dropped while waiting for the catch.
    EXPECT_EQ(Member(first.Next("fire_response"), "gold"), 10'000 - 40 + 600);
}

TEST_F(TableServer, ShowsALatecomerTheSameTableAndTheOthersShots) {
    server.Control("luck always");
    const Json opened = first.Call("table_enter");
    first.Fire(1);
    first.Hit(1, 10);
    const Json frozen = first.Call("table_freeze");

    server.Control("seat 3");
    const Json joined = second.Call("table_enter");
    EXPECT_EQ(Member(joined, "seatId"), 3);
    EXPECT_EQ(Member(joined, "frozenTime"), Member(frozen, "frozenTime"));
    const Json& reef = Member(joined, "waves").at(0);
    EXPECT_EQ(Member(reef, "enterTime"), Member(Member(opened, "waves").at(0), "enterTime"));
    EXPECT_EQ(Member(reef, "caught"), JsonArray{10});

    second.Fire(7);
    // The 9990 is the second player's own gold after one shot at 10.
    EXPECT_EQ(first.Next("fire_broadcast"), ParseJson(R"({"cmd": "fire_broadcast", "seatId": 3, "bulletId": 7,
                                                          "weaponId": 3, "x": 0.25, "y": 0.0, "gold": 9990})"));

    // Entering again in portrait takes the second player away from this table, leaving one.
    // Waiting for the broadcast has already dropped earlier seat messages.
    second.Call("table_enter", {{"portrait", true}});
    EXPECT_EQ(AsArray(Member(first.Next("table_seats"), "players")).size(), 1u);
}

}  // namespace
