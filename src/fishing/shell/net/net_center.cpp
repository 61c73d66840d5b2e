/*
 * Keeps the one connection to the game server and passes messages both ways. Outgoing calls fetch
 * the socket through `ReadySocket` and hand it JSON text or a binary record, and a "bind_user"
 * gets its key setup on the way. Incoming messages are queued by the socket's threads and
 * dispatched by `Update` on the main thread. Those threads share just `ready`, which is atomic,
 * and the queue, which `queueMutex` guards; the socket itself is made and destroyed on the main
 * thread.
 */
#include "fishing/shell/net/net_center.h"

#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/game_logger.h"
#include "fishing/shell/net/binary_records.h"
#include "fishing/shell/net/crypto_utility.h"
#include "fishing/shell/net/net_socket.h"
#include "fishing/shell/utils.h"
#include "platform/core/lasting.h"
#include "platform/scene/frame_loop.h"

namespace Fish {

using namespace Platform;

namespace {

// `OnClose` queues this value and `Connect` erases whatever equals it, so both must build it here.
Json ClosedMessage() { return JsonObject{{"cmd", "socket_closed"}}; }

// The bits of "bind_flag".
constexpr int kSwitchSeed = 1;
// The bits combine: 3 asks for a new seed and a new key, 0 for neither.
constexpr int kSwitchKey = 2;

int IntOrZero(const JsonObject& params, std::string_view name) {
    const Json* member = params.if_contains(name);
    return member ? Parse<int>(TextForm(*member)) : 0;
}

/// Adds the key setup to the parameters of "bind_user", and gives what it tells the server to switch to.
KeySwitch AddKeySetup(JsonObject& params, const std::string& bindCode) {
    using namespace CryptoUtility;
    // `emplace` leaves a member that exists, so a parameter set by the caller is refused rather
    // than replaced.
    const auto add = [&params](std::string_view name, const std::string& text) {
        if (!params.emplace(name, text).second) throw KeyError("\"bind_user\" has \"{}\" already", name);
    };
    const int keyIndex = IntOrZero(params, "encrypt_key");
    const int flags = IntOrZero(params, "bind_flag");

    KeySwitch next;
    if (flags & kSwitchSeed) {
        // The upper bound keeps the seed below 2^31, so it stays positive when `NetCoder` casts it
        // to `int32_t`.
        next.seed = SecretNumber(0xFFFE, 0x7FFF'0000);
        add("encrypt_data", EncryptBigInteger(BigNumber(*next.seed), keyIndex));
    }
    if (flags & kSwitchKey) {
        // 48 to 62 digits. The key is derived from the token's decimal form, while the message
        // carries the token itself, encrypted.
        const std::string token = CreateUUID() + CreateUUID();
        next.key = ToBytes(Utils::DesVevadAndBase64(HexToDecimalString(token)));
        add("encrypt_token", EncryptHexNumber(token, keyIndex));
    }
    // The code and the install id go along whatever the flags are.
    add("bind_code", Utils::DesVevadAndBase64(EncryptHexNumber(bindCode, keyIndex)));
    add("install_uuid", FrameworkHost::Sdk()->GetInstallUUID());
    return next;
}

}  // namespace

NetCenter::NetCenter() { FrameLoop::OnShutDown() += &Close; }

// Defined here because `unique_ptr` needs the full `NetSocket` to delete it, and the header only
// declares that class.
NetCenter::~NetCenter() = default;

NetCenter& NetCenter::inst() {
    static Lasting<NetCenter> center;
    return *center;
}

void NetCenter::Connect(const std::string& server, int port) {
    GameLogger::LogWarningFormat("connect to {0}:{1}", server, port);
    NetCenter& center = inst();
    // Before the queue is cleaned: once the old socket is gone, it can no longer queue its end.
    center.Disconnect();
    {
        // An end that is still in the queue would be taken for the new connection's.
        const std::scoped_lock lock(center.queueMutex);
        // Other messages of the old connection stay and are still dispatched; `Clear` is what
        // drops them.
        std::erase(center.queue, ClosedMessage());
    }
    // The constructor starts connecting at once, so `OnConnect` may set `ready` before this
    // assignment is done. Nobody sees that, as `ReadySocket` runs on this same thread.
    center.netSocket = std::make_unique<NetSocket>(server, port,
                                                   NetSocket::Callbacks{
                                                       .cbConnect = std::bind_front(&NetCenter::OnConnect, &center),
                                                       .cbRecv = std::bind_front(&NetCenter::OnRecv, &center),
                                                       .cbError = std::bind_front(&NetCenter::OnError, &center),
                                                       .cbClose = std::bind_front(&NetCenter::OnClose, &center),
                                                   });
}

void NetCenter::Close() {
    NetCenter& center = inst();
    if (center.netSocket && !center.netSocket->HasEnded()) GameLogger::LogWarning("Close socket by Close");
    center.Disconnect();
}

void NetCenter::Disconnect() {
    // In this order, or a seed that arrives just now would leave the flag set.
    netSocket = nullptr;
    ready = false;
}

// This drops a waiting "socket_closed" as well, and then the rules do not hear of that end.
void NetCenter::Clear() {
    const std::scoped_lock lock(inst().queueMutex);
    inst().queue.clear();
}

void NetCenter::Listen(std::string_view cmd, Listener cb) { inst().msgs.Listen(cmd, std::move(cb)); }

void NetCenter::Ignore(std::string_view cmd, const Listener& cb) { inst().msgs.Ignore(cmd, cb); }

void NetCenter::ClearAllEvent() { inst().msgs.Clear(); }

NetSocket* NetCenter::ReadySocket() {
    // The pointer holds until the next `Disconnect`, so fetch it anew for each message.
    if (inst().ready) return inst().netSocket.get();
    EventCenter::Post(Events::SOCKET_NOT_CONNECTED);
    return nullptr;
}

void NetCenter::Send(JsonObject jobj) {
    NetSocket* socket = ReadySocket();
    if (!socket) return;
    // Stays empty for other commands, and then the switch after sending changes nothing.
    KeySwitch afterwards;
    if (const Json* cmd = jobj.if_contains("cmd"); cmd && *cmd == "bind_user") {
        // `[]` adds a null member where "params" is absent, and `if_object` gives null for
        // whatever is no object, so `Require` covers both cases.
        JsonObject* params = jobj["params"].if_object();
        afterwards = AddKeySetup(Require(params, "The \"params\" of \"bind_user\""), inst().bindCode);
    }
    // The message itself still leaves under the old seed and key; the new ones apply from the next
    // frame on.
    socket->Send(AsBytes(WriteJson(std::move(jobj))), std::move(afterwards));
}

void NetCenter::SendHotMessage(std::string_view json) {
    // The text is sent as it is, so a "bind_user" sent this way gets no key setup.
    if (NetSocket* socket = ReadySocket()) socket->Send(AsBytes(json));
}

void NetCenter::SendRecord(const ClientRecord& record) {
    if (NetSocket* socket = ReadySocket()) socket->Send(record.Bytes());
}

void NetCenter::FireVerify(int64_t userId, int64_t tableId, int32_t seatId, int32_t weaponId, float x, float y,
                           int32_t bulletId) {
    SendRecord(ClientRecord::Fire(userId, tableId, seatId, weaponId, {x, y}, bulletId));
}

void NetCenter::TurretFireVerify(int64_t userId, int64_t tableId, int32_t seatId, int32_t weaponId, float x, float y,
                                 int32_t bulletId, int32_t bulletType) {
    SendRecord(ClientRecord::Fire(userId, tableId, seatId, weaponId, {x, y}, bulletId, bulletType));
}

// In a catch the bullet comes before the weapon, in a fire after it. Both are plain integers, so
// the compiler does not notice a swap.
void NetCenter::CatchVerify(int64_t userId, int64_t tableId, int32_t seatId, int32_t bulletId, int32_t weaponId,
                            int32_t fishId, float dirx, float diry) {
    SendRecord(
        ClientRecord::Catch(CMD_CATCH_VERIFY, userId, tableId, seatId, bulletId, weaponId, fishId, {dirx, diry}));
}

void NetCenter::CatchVerify2(int64_t userId, int64_t tableId, int32_t seatId, int32_t bulletId, int32_t weaponId,
                             int32_t fishId, float dirx, float diry) {
    SendRecord(
        ClientRecord::Catch(CMD_CATCH_VERIFY2, userId, tableId, seatId, bulletId, weaponId, fishId, {dirx, diry}));
}

void NetCenter::TurretCatchVerify(int64_t userId, int64_t tableId, int32_t seatId, int32_t bulletId, int32_t weaponId,
                                  int32_t fishId, float dirx, float diry) {
    SendRecord(ClientRecord::Catch(CMD_TURRET_CATCH_VERIFY, userId, tableId, seatId, bulletId, weaponId, fishId,
                                   {dirx, diry}));
}

void NetCenter::TurretCatchVerify2(int64_t userId, int64_t tableId, int32_t seatId, int32_t bulletId, int32_t weaponId,
                                   int32_t fishId, float dirx, float diry) {
    SendRecord(ClientRecord::Catch(CMD_TURRET_CATCH_VERIFY2, userId, tableId, seatId, bulletId, weaponId, fishId,
                                   {dirx, diry}));
}

void NetCenter::UpgradeProtocol(std::string_view uuid) {
    if (NetSocket* socket = ReadySocket()) socket->UpgradeProtocol(uuid);
}

void NetCenter::Update() {
    // The socket's threads only mark the end, and the socket is destroyed here. What it had queued
    // is still dispatched below.
    if (netSocket && netSocket->HasEnded()) Disconnect();
    // Takes one message at a time, so the lock is free while listeners run. They may call `Clear`
    // or `Connect`, which take the same mutex.
    while (const std::optional<Json> message = TakeMessage()) {
        try {
            // A listener that throws also ends the chain for this message.
            msgs.Call(Utils::GetCmdAction(*message), *message);
        } catch (const std::exception& error) {
            GameLogger::LogErrorFormat("NetCenter exception: {0}\nstacktrace: {1}", Summary(error), StackOf(error));
        }
    }
}

std::optional<Json> NetCenter::TakeMessage() {
    const std::scoped_lock lock(queueMutex);
    if (queue.empty()) return std::nullopt;
    std::optional<Json> oldest(std::move(queue.front()));
    queue.pop_front();
    return oldest;
}

void NetCenter::OnConnect(bool success) {
    GameLogger::LogWarning("NetCenter.OnConnect");
    // Set before the event is posted, so whoever hears of the success can send at once.
    ready = success;
    EventCenter::Post(success ? Events::SOCKET_CONNECT_SUCCESS : Events::SOCKET_CONNECT_FAILED);
}

void NetCenter::OnRecv(Json message) {
    const std::scoped_lock lock(queueMutex);
    queue.push_back(std::move(message));
}

void NetCenter::OnClose() {
    ready = false;
    // Joins the end of the queue, so the messages that came before the end are dispatched before
    // it.
    OnRecv(ClosedMessage());
}

// Queues no "socket_closed": a failure to send is reported by the event alone.
void NetCenter::OnError() {
    ready = false;
    EventCenter::Post(Events::SOCKET_CONNECT_ERROR);
}

}  // namespace Fish
