/*
 * Plays the server for a hall session over a local socket and checks the life of a connection from
 * the client's side. The server first sends a seed of four hexadecimal digits, after which both
 * ends exchange frames scrambled with it. The first text from the server then counts as acceptance
 * of the player. Frames arrive on a receive thread, but texts are handed out while frames of the
 * game run, so the fixture offers separate waits for the two. Further tests cover time limits,
 * retries, closing at awkward moments, heartbeats and the request envelope.
 */
#include <netinet/in.h>

#include "net/session/frame.h"
#include "platform/socket/tcp_listener.h"
#include "platform/storage/compression.h"
#include "support/http_server.h"
#include "support/logged.h"
#include "support/net_test.h"

namespace {

using namespace Halmora;
using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;
using enum SCOKETSTATE;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The same value that Greet sends as the text BEEF.
constexpr int32_t kSeed = 0xBEEF;
constexpr float kPatience = 20;

/// The test itself is the server.
class HallSession : public NetTest {
protected:
    HallSession() {
        // Raised for each received frame, keep-alives included, and on the receive thread, which
        // is why the counter is atomic.
        VelKit::Notification::Listen("MSG_HEART_BEAT", [this](Args) { ++framesReceived; });
    }

    void Connect() {
        session->Connect("127.0.0.1", listener.Port());
        // Replacing the peer also closes the one from an earlier connection.
        peer = listener.Accept(kPatience);
    }

    void Greet() {
        peer->Send(AsBytes("BEEF"));
        ASSERT_TRUE(RunUntil([&] { return session->isConnectSuccess(); }));
    }

    // Brings the session to the state most tests start from. The text user_info makes it count as
    // accepted; without any text it would fail after three seconds.
    void Bind() {
        Connect();
        Greet();
        Deliver({"user_info"});
        RunFrames();
    }

    /// Waits, without a frame, until the receive thread has them all.
    void Deliver(std::initializer_list<std::string_view> texts) {
        // One more than the number of texts, for the keep-alive that follows them. An empty list
        // therefore sends and awaits just the keep-alive.
        const int wanted = framesReceived + texts.size() + 1;
        for (std::string_view text : texts) peer->Send(Frame::Serialize(kSeed, Deflate(AsBytes(text))));
        peer->Send(AsBytes("0000"));
        ASSERT_TRUE(RunPostedUntil([&] { return framesReceived == wanted; }));
    }

    // Reads one frame from the client. Client payloads are scrambled but not deflated, so a second
    // Scramble with the same seed gives back the text. If no whole header comes, the answer is
    // "closed".
    std::string Receive() {
        std::array<uint8_t, 4> header;
        if (!peer->ReceiveAll(header, kPatience)) return "closed";
        Bytes payload(Frame::ReadHeader(header));
        peer->ReceiveAll(payload, kPatience);
        Frame::Scramble(kSeed, payload);
        return std::string(AsChars(payload));
    }

    TcpListener listener;
    std::unique_ptr<TcpSocket> peer;
    std::atomic<int> framesReceived = 0;
    const Ref<SocketConnect> session = SocketConnect::Instance();
    const std::vector<std::string>& messages = Hear("RawMsg");
    const std::vector<std::string>& closes = Hear("SocketClose");
    const std::vector<std::string>& reconnects = Hear("MSG_NET_RECONNECTED");
    const std::vector<std::string>& successes = Hear("EVENT_TYPE_SOCKET_SUCCESS");
};

TEST_F(HallSession, WaitsForAWholeSeedAndSendsNothingThatWasQueuedBeforeIt) {
    session->reConnect();
    Connect();
    session->Send("too early");
    // Half a seed must leave the session connecting.
    peer->Send(AsBytes("be"));
    EXPECT_FALSE(RunUntil([&] { return session->State() != STATE_CONNECTING; }, 0.1));
    // Asking for a reconnect during an attempt must not start another one.
    session->reConnect();

    // The seed may come in lower case and in pieces, and the line break after it is ignored.
    peer->Send(AsBytes("ef\r\n"));
    ASSERT_TRUE(RunUntil([&] { return !successes.empty(); }));
    EXPECT_EQ(session->Seed(), kSeed);
    EXPECT_THAT(closes, SizeIs(1));
    EXPECT_THAT(reconnects, IsEmpty());

    session->Send("first");
    Deliver({"hello"});
    RunFrames();
    // Had the early text been kept, it would arrive here instead.
    EXPECT_EQ(Receive(), "first");
    EXPECT_THAT(messages, ElementsAre("hello"));
}

TEST_F(HallSession, DeliversOneTextAStepUnlessLocked) {
    Bind();
    session->setLockState(true);
    // The explicit length keeps the two zero bytes in the text. They are cut off before delivery.
    Deliver({std::string_view("one\0\0", 5), "two"});
    session->Send("sent while locked");
    // The lock holds back incoming texts only; sending goes on.
    RunFrames(5);
    EXPECT_EQ(Receive(), "sent while locked");
    EXPECT_THAT(messages, ElementsAre("user_info"));

    session->setLockState(false);
    RunFrames();
    EXPECT_THAT(messages, ElementsAre("user_info", "one"));
    RunFrames();
    EXPECT_THAT(messages, ElementsAre("user_info", "one", "two"));
}

TEST_F(HallSession, GivesTheServerThreeSecondsToAcceptThePlayerAndRetriesAfterTwo) {
    Connect();
    Greet();
    // 2.9 and 0.2 seconds straddle the limit of three. The failure thus lies about 0.1 seconds
    // back, and 1.8 more stay just below the two seconds before the retry.
    RunSeconds(2.9);
    EXPECT_EQ(session->State(), STATE_CONNECTSUCCESS);
    RunSeconds(0.2);
    EXPECT_EQ(session->State(), STATE_CONNECTFAILED);
    EXPECT_EQ(Receive(), "closed");
    RunSeconds(1.8);
    EXPECT_THAT(reconnects, IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(reconnects, SizeIs(1));
    EXPECT_EQ(session->State(), STATE_CONNECTING);
}

TEST_F(HallSession, FailsOnARefusalABadSeedASilentServerAndAnOversizedText) {
    const auto& timeOuts = Hear("Connecting");
    const auto fails = [&] { return RunUntil([&] { return session->State() == STATE_CONNECTFAILED; }, 5); };
    // Nothing is expected to listen on port 1, so the attempt is refused.
    session->Connect("127.0.0.1", 1);
    EXPECT_TRUE(fails());

    Connect();
    // Four bytes, but not hexadecimal digits.
    peer->Send(AsBytes("HTTP"));
    EXPECT_TRUE(fails());

    Connect();
    // A server that accepts but never sends a seed is given six seconds.
    RunSeconds(5.9);
    EXPECT_EQ(session->State(), STATE_CONNECTING);
    RunSeconds(0.2);
    EXPECT_EQ(session->State(), STATE_CONNECTFAILED);

    Bind();
    // One byte more than a frame header can state.
    session->Send(std::string(0x10000, 'x'));
    EXPECT_TRUE(fails());
    // These failures are not announced as time-outs. The next test shows the kind that is.
    EXPECT_THAT(timeOuts, IsEmpty());
}

TEST_F(HallSession, TellsOfAnAttemptThatRunsOutOfTime) {
    // A listener whose backlog is full lets further attempts go unanswered.
    const Descriptor deaf(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // Port 0 lets the system choose a free port, which getsockname then reads back. Joining the
    // results with | checks both calls at once, as each returns 0 on success.
    ASSERT_EQ(bind(deaf.Number(), reinterpret_cast<sockaddr*>(&address), size) | listen(deaf.Number(), 0), 0);
    getsockname(deaf.Number(), reinterpret_cast<sockaddr*>(&address), &size);
    TcpSocket filler;
    // Takes up the backlog, so the session's own attempt gets no answer.
    filler.Connect("127.0.0.1", ntohs(address.sin_port));

    const auto& timeOuts = Hear("Connecting");
    session->Connect("127.0.0.1", ntohs(address.sin_port));
    ASSERT_TRUE(RunUntil([&] { return !timeOuts.empty(); }));
    // Long enough for the retry after two seconds, but not for a second time-out.
    RunSeconds(2.1);
    EXPECT_THAT(timeOuts, SizeIs(1));
    EXPECT_THAT(reconnects, SizeIs(1));
}

TEST_F(HallSession, StaysClosedWhenAnAttemptSucceedsTooLate) {
    Connect();
    peer->Send(AsBytes("BEEF"));
    // Waits without running a frame, so the seed is already known while the success has not been
    // announced yet.
    ASSERT_TRUE(RunPostedUntil([&] { return session->Seed() == kSeed; }));
    session->DisConnect();
    // Outlasts the limits for accepting and retrying, so a leftover timer would show.
    RunSeconds(10);
    EXPECT_EQ(session->State(), STATE_DISCONNECT);
    EXPECT_EQ(session->Seed(), 0);
    EXPECT_THAT(successes, IsEmpty());
    EXPECT_THAT(reconnects, IsEmpty());
}

TEST_F(HallSession, ClosesAtAnyStageAThousandTimes) {
    // Counts the entries of a folder. In /proc/self/fd there is one for each open descriptor of
    // the process.
    const auto countOf = [](const char* folder) {
        return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    };
    const auto descriptors = countOf("/proc/self/fd");
    for (int round = 0; round < 1000; ++round) {
        // Every tenth round uses a name instead of an address, so closing can also meet a name
        // lookup.
        session->Connect(round % 10 ? "127.0.0.1" : "localhost", server.hall.socket.Port());
        // Pauses of 0 to 490 microseconds shift the moment of closing through the stages of
        // connecting.
        std::this_thread::sleep_for(round % 50 * 10us);
        if (round % 2) RunFrames();
        session->Closed();
    }
    RunFrames();
    EXPECT_EQ(session->State(), STATE_DISCONNECT);
    // The margin allows for descriptors that are still being closed. A leak of one per round would
    // add 1000.
    EXPECT_LT(countOf("/proc/self/fd"), descriptors + 200);
}

TEST_F(HallSession, LetsAListenerCloseIt) {
    Bind();
    // Registered after Bind, so user_info does not trigger it. It closes the session while "last"
    // is being handed out, and "lost", though already received, must not follow.
    VelKit::Notification::Listen("RawMsg", [&](Args) { session->Closed(); });
    const Logged logged;
    session->Send("never sent");
    Deliver({"last", "lost"});
    RunFrames(3);
    EXPECT_THAT(messages, ElementsAre("user_info", "last"));
    EXPECT_EQ(Receive(), "closed");
    EXPECT_THAT(logged.Errors(), IsEmpty());
}

TEST_F(HallSession, BeatsThreeTimesAfterGarbageAndThenReconnects) {
    Bind();
    // The first four bytes are no valid header, so nothing after them can be read as a frame.
    // Sending still works, and the missing answers end the session.
    peer->Send(AsBytes("not a frame"));
    HeartBeat::Instance()->startHeartBeat();
    // Three unanswered beats fall within 8.9 seconds, and the reconnect follows before 9.2.
    RunSeconds(8.9);
    for (int beat = 0; beat < 3; ++beat) EXPECT_THAT(Receive(), HasSubstr(R"({"cmd":"heart_beat","vid":"2.7")"));
    EXPECT_THAT(reconnects, IsEmpty());
    RunSeconds(0.3);
    EXPECT_THAT(reconnects, SizeIs(1));
    EXPECT_EQ(Receive(), "closed");
}

TEST_F(HallSession, IsKeptAliveByAnyFrame) {
    Bind();
    HeartBeat::Instance()->startHeartBeat();
    // Three silences of seven seconds add up to 21, far beyond the nine or so that cause a
    // reconnect. Each keep-alive starts the count anew.
    for (int answer = 0; answer < 3; ++answer) {
        RunSeconds(7);
        Deliver({});
    }
    EXPECT_THAT(reconnects, IsEmpty());
}

TEST_F(HallSession, IsProbedOnlyWhileTheBeatRuns) {
    // Sends an immediate beat, lets something happen and waits just over a second for the answer.
    // The result is the total of reconnects so far, so the probes build on each other.
    const auto probe = [&](const std::function<void()>& meanwhile) {
        session->SendHeartBeatImmediate();
        meanwhile();
        RunSeconds(1.1);
        return reconnects.size();
    };
    Bind();
    const Ref<HeartBeat> heart = HeartBeat::Instance();
    EXPECT_EQ(probe([] {}), 0u);
    heart->startHeartBeat();
    EXPECT_EQ(probe([&] { Deliver({}); }), 0u);
    // Stopping the beat also calls off the probe that is waiting for an answer.
    EXPECT_EQ(probe([&] { heart->StopHeartBeat(); }), 0u);
    heart->startHeartBeat();
    EXPECT_EQ(probe([] {}), 1u);
}

TEST_F(HallSession, WrapsParametersInTheEnvelope) {
    const std::string clientId = R"("clientId":")" + MjConfigs::Get().clientId + '"';
    EXPECT_EQ(JsonRequestData("ping").GetReqCMDStr(),
              R"({"cmd":"ping","vid":"2.7","params":{"userId":0,"gameId":9999,)" + clientId + "}}");
    // The caller's clientId and userId are overwritten with the session's own, in their old
    // places, while its gameId is kept.
    EXPECT_EQ(JsonRequestData::SendMsgStr("game", R"({"clientId":"x","gameId":7,"userId":5,"a":1})")->GetReqCMDStr(),
              R"({"cmd":"game","vid":"2.7","params":{)" + clientId + R"(,"gameId":7,"userId":0,"a":1}})");
    EXPECT_THROW(JsonRequestData::SendMsgStr("game", "[1]"), TypeError);
}

}  // namespace
