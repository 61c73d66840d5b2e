#pragma once

#include "devserver/areas/fishing/angler.h"
#include "devserver/areas/fishing/game_records.h"

namespace DevServer {

/// A connection to the game socket whose player is known. Use it under the server's lock. It may be kept: once it has
/// closed, sending does nothing.
class GameConnection : public std::enable_shared_from_this<GameConnection> {
public:
    GameConnection(Peer& peer, Player& player, Platform::Bytes key);

    /// Sends {"cmd", "result"}. Faults know it by its dispatch key.
    void Send(const std::string& cmd, const JsonObject& result);
    /// Faults know it as "record_" and its command.
    void Send(const ServerRecord& record);
    void SendKeepAlive();
    void Close();

    /// Masks a payload with the connection's key, or unmasks it.
    void Mask(std::span<uint8_t> payload) const;

    Player& player;

private:
    void SendPayload(const std::string& subject, Platform::ByteSpan plain);

    std::weak_ptr<Peer> peer;
    Platform::Bytes key;  ///< Empty for none.
};

/// One JSON message from a bound player.
struct GameCall {
    /// Answers under the same "cmd", and the same "action" unless the result has its own.
    void Reply(JsonObject result) const;

    GameConnection& connection;
    const std::string& cmd;
    const Json& params;
};

/// The fishing game server. It runs the key setup, binds a connection to the player that "bind_user" proves, closes one
/// that starts with anything else, and hands on the rest. An area reaches it as `server.Shared<GameSocket>()`:
///
///     GameSocket& game = server.Shared<GameSocket>();
///     game.handlers["table_call_leave"] = [](GameCall& call) { call.Reply({{"code", 0}}); };
///     game.fired += [](GameConnection& from, const FireRecord& shot) {
///     from.Send(ServerRecord(2).U8(shot.bulletId)...); };
struct GameSocket {
    /// Sends a message to each connection of the player.
    void Push(const Player& player, const std::string& cmd, const JsonObject& result) const;

    /// By the "cmd", and then "_" and the parameters' "action" if they have one. A message that has no handler, or
    /// whose handler throws, is logged and not answered.
    std::map<std::string, std::function<void(GameCall&)>> handlers;
    /// The record's "userId" is already known to be the player's.
    Platform::Chain<GameConnection&, const FireRecord&> fired;
    Platform::Chain<GameConnection&, const CatchRecord&> hit;

    Platform::Chain<GameConnection&> bound;  ///< After the reply to "bind_user".
    Platform::Chain<GameConnection&> closed;

    std::vector<std::shared_ptr<GameConnection>> connections;  ///< Those that are bound and not closed.
};

}  // namespace DevServer
