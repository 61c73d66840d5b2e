#include "devserver/areas/fishing/game_socket.h"

#include "net/session/frame.h"
#include "platform/storage/compression.h"

namespace DevServer {

using namespace Platform;

GameConnection::GameConnection(Peer& peer, Player& player, Bytes key)
    : player(player), peer(peer.weak_from_this()), key(std::move(key)) {}

void GameConnection::Send(const std::string& cmd, const JsonObject& result) {
    const Json* action = result.if_contains("action");
    SendPayload(action ? cmd + "_" + TextForm(*action) : cmd,
                AsBytes(WriteJson(JsonObject{{"cmd", cmd}, {"result", result}})));
}

void GameConnection::Send(const ServerRecord& record) {
    SendPayload(fmt::format("record_{}", record.bytes[3]), record.bytes);
}

void GameConnection::SendKeepAlive() {
    if (const auto open = peer.lock()) open->SendFrame("game_keep_alive", ToBytes("0000"));
}

void GameConnection::Close() {
    if (const auto open = peer.lock()) open->Close();
}

void GameConnection::Mask(std::span<uint8_t> payload) const {
    for (size_t i = 0; i < payload.size() && !key.empty(); ++i) payload[i] ^= key[i % key.size()];
}

void GameConnection::SendPayload(const std::string& subject, ByteSpan plain) {
    Bytes payload = Deflate(plain);
    Mask(payload);
    if (const auto open = peer.lock()) open->SendFrame(subject, Halmora::Frame::Serialize(open->seed, payload));
}

void GameCall::Reply(JsonObject result) const {
    if (const Json* action = FindMember(params, "action")) result.emplace("action", *action);
    connection.Send(cmd, result);
}

void GameSocket::Push(const Player& player, const std::string& cmd, const JsonObject& result) const {
    for (const auto& connection : connections) {
        if (&connection->player == &player) connection->Send(cmd, result);
    }
}

}  // namespace DevServer
