#pragma once

#include "devserver/frame_listener.h"
#include "devserver/players.h"
#include "devserver/web_message.h"
#include "platform/core/delegate.h"

namespace DevServer {

class Server;

/// One message from a bound player.
struct HallCall {
    /// Answers under the same "cmd", and the same "action" unless the result has its own.
    void Reply(JsonObject result) const;
    /// Answers under any "cmd", adding no "action".
    void Send(const std::string& cmd, JsonObject result) const;

    Server& server;
    Peer& peer;
    Player& player;
    const std::string& cmd;
    const Json& params;
};

/// The hall server. It binds a connection to the player that "bind_user" proves, closes one that starts with anything
/// else, and hands later messages to the areas. Every result gets "gameId" and "userId" unless it has them.
class Hall {
public:
    explicit Hall(Server& server);

    /// The key is the "cmd", and then "_" and the parameters' "action" if they have one: "game_red_dot_info". A later
    /// handler replaces an earlier one. A message that has none, or whose handler throws, is logged and not answered.
    void On(std::string key, std::function<void(HallCall&)> handler);

    /// Sends a message to each connection of the player.
    void Push(Player& player, const std::string& cmd, JsonObject result);

    /// Changes a balance ("chip", "diamond", "bean" or "conch") and pushes them all. Does nothing, and gives false,
    /// when the player has too little.
    bool Credit(Player& player, const std::string& currency, int64_t amount);
    void PushBalances(Player& player);
    void PushUserInfo(Player& player);

    /// Areas add their members to the result of "user_info".
    Platform::Chain<Player&, JsonObject&> describingUser;
    /// After the "user_info" of each new connection.
    Platform::Chain<Player&> bound;

    FrameListener& socket;

private:
    void Receive(Peer& peer, Platform::Bytes payload);
    void Bind(Peer& peer, const Json& params);
    JsonObject UserInfo(Player& player);

    Server& server;
    std::map<std::string, std::function<void(HallCall&)>> handlers;
};

}  // namespace DevServer
