/*
 * Answers the hall's messages and keeps the players' balances. Receive unscrambles and parses a
 * frame, gives "bind_user" to Bind and looks up a handler for anything else. Bind ties the
 * connection to a player, which has to happen before other messages. A handler's reply goes to the
 * connection that asked, while Push reaches all open connections of a player.
 */
#include "devserver/hall.h"

#include "devserver/server.h"
#include "net/session/frame.h"
#include "platform/core/log.h"

namespace DevServer {

using namespace Platform;

namespace {

constexpr int kHallGameId = 9999;

// The command "game" with the action "red_dot_info" gives "game_red_dot_info", the form in which
// handlers are registered. Outgoing messages get their fault subject in the same way.
std::string DispatchKey(const std::string& cmd, const Json& members) {
    return HasMember(members, "action") ? cmd + "_" + TextForm(Member(members, "action")) : cmd;
}

// Null until Bind has stored the player.
Player* PlayerOf(const Peer& peer) { return peer.state.has_value() ? std::any_cast<Player*>(peer.state) : nullptr; }

// The peer must be bound, since its player is used unchecked.
void SendTo(Peer& peer, const std::string& cmd, JsonObject result) {
    result.emplace("gameId", kHallGameId);
    result.emplace("userId", PlayerOf(peer)->userId);
    peer.SendText(DispatchKey(cmd, result), WriteJson(JsonObject{{"cmd", cmd}, {"result", result}}));
}

/// Balances travel as texts, since they may outgrow any number that a client has.
JsonObject WithBalances(const Player& player, JsonObject members) {
    for (const auto& [currency, amount] : player.balances) members[currency] = ToText(amount);
    return members;
}

}  // namespace

void HallCall::Reply(JsonObject result) const {
    // Repeats the request's action in the reply, unless the handler has set one of its own, which
    // emplace leaves alone.
    if (const Json* action = FindMember(params, "action")) result.emplace("action", *action);
    Send(cmd, std::move(result));
}

void HallCall::Send(const std::string& name, JsonObject result) const { SendTo(peer, name, std::move(result)); }

Hall::Hall(Server& server)
    : socket(server.Listen({.onFrame = [this](Peer& peer, Bytes payload) { Receive(peer, std::move(payload)); }})),
      server(server) {
    // Goes out as four plain characters, since SendFrame neither compresses nor scrambles as
    // SendText does.
    On("heart_beat", [](HallCall& call) { call.peer.SendFrame("heart_beat", ToBytes("0000")); });
}

void Hall::On(std::string key, std::function<void(HallCall&)> handler) {
    // A second handler for the same key replaces the first.
    handlers[std::move(key)] = std::move(handler);
}

void Hall::Receive(Peer& peer, Bytes payload) {
    Halmora::Frame::Scramble(peer.seed, payload);
    const Json message = ParseJson(AsChars(payload), "a hall message");
    const std::string cmd = AsString(RequireMember(message, "cmd"));
    const Json& params = RequireMember(message, "params");
    if (cmd == "bind_user") return Bind(peer, params);

    HallCall call{server, peer, Require(PlayerOf(peer), "\"bind_user\""), cmd, params};
    const std::string key = DispatchKey(cmd, params);
    const auto handler = handlers.find(key);
    if (handler == handlers.end()) return Log::Warning("Nothing answers the hall message \"{}\"", key);
    // An error in a handler costs just this message, and the connection lives on. What is thrown
    // earlier, as for a malformed message or one sent before binding, leaves this method, and the
    // listener closes the connection.
    try {
        handler->second(call);
    } catch (const std::exception& error) {
        Log::Warning("Refused the hall message \"{}\": {}", key, error.what());
    }
}

void Hall::Bind(Peer& peer, const Json& params) {
    const std::string& authorCode = AsString(RequireMember(params, "authorCode"));
    server.seen.Note("authorCode", authorCode);
    Player& player = server.players.By(&Account::authorCode, authorCode);
    // The live-stream edition enters the hall with the platform account.
    const int64_t claimed = AsInt64(RequireMember(params, "userId"));
    if (claimed != player.userId && claimed != player.platformUserId) throw Error("The code is another player's");

    // Must come before SendTo, which reads the player from the peer. The listeners of `bound` run
    // last, so what they push follows the user info.
    peer.state = &player;
    server.players.SetCurrent(player);
    SendTo(peer, "user_info", UserInfo(player));
    bound.CallGuarded("greeting a player", player);
}

JsonObject Hall::UserInfo(Player& player) {
    const JsonObject title{{"stage", 3}};
    const JsonObject udata{{"name", player.name},
                           {"purl", ""},
                           {"sex", 0},
                           {"vip", 0},
                           {"title_info", title},
                           {"user_title", title},
                           {"user_vip", JsonObject{{"level", 0}}}};
    JsonObject result{{"udata", WithBalances(player, udata)},
                      {"loc", "0.0.0.0"},
                      {"role", JsonObject{{"id", 0}}},
                      {"wear_kindIds", JsonObject()},
                      {"dialect_switch", 0}};
    // Runs before the result is returned, so that listeners can still add to it.
    describingUser(player, result);
    return result;
}

void Hall::Push(Player& player, const std::string& cmd, JsonObject result) {
    for (const auto& peer : socket.Peers()) {
        // SendTo takes the result by value and adds to its copy, so each connection starts from
        // the same one. With no open connection nothing is sent.
        if (PlayerOf(*peer) == &player) SendTo(*peer, cmd, result);
    }
}

bool Hall::Credit(Player& player, const std::string& currency, int64_t amount) {
    // Checked first, since operator[] would quietly create an unknown currency with a balance of
    // 0.
    if (!player.balances.contains(currency)) throw KeyError("There is no currency \"{}\"", currency);
    int64_t sum = 0;
    // The sum is tested before it is stored, so a refusal leaves the balance as it was: 100 with
    // an amount of -150 would give -50, and the player keeps 100.
    if (__builtin_add_overflow(player.balances[currency], amount, &sum) || sum < 0) return false;
    player.balances[currency] = sum;
    PushBalances(player);
    return true;
}

void Hall::PushBalances(Player& player) {
    JsonArray udatas;
    udatas.push_back(WithBalances(player, {{"userId", player.userId}}));
    Push(player, "game", {{"action", "ub_data"}, {"udatas", udatas}});
}

void Hall::PushUserInfo(Player& player) { Push(player, "user_info", UserInfo(player)); }

}  // namespace DevServer
