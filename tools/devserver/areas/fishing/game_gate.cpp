// The way into the game socket: its address, the key setup, and the sorting of what comes after.
#include "devserver/areas/fishing/game_socket.h"
#include "net/login/utils_encode.h"
#include "net/session/frame.h"
#include "platform/core/log.h"
#include "platform/crypto/big_number.h"

namespace DevServer {
namespace {

using namespace Platform;
using Halmora::UtilsEncode::DesVevadAndBase64;
using Connection = std::shared_ptr<GameConnection>;

constexpr int kKeyBits = 1024;
constexpr int kSwitchSeedAndKey = 3;

struct Gate {
    std::vector<RsaKey> keys;
};

RsaKey KeptKey(Server& server, const std::string& name) {
    const Json kept = server.Kept(name, [] {
        const RsaKey key = RsaKey::Generate(kKeyBits);
        return Json(JsonObject{{"modulus", key.modulus.ToDecimal()}, {"exponent", key.privateExponent.ToDecimal()}});
    });
    const auto number = [&kept](const char* member) { return BigNumber::FromDecimal(AsString(Member(kept, member))); };
    return {number("modulus"), number("exponent")};
}

/// The decimal text of the number that the member holds encrypted; nothing when there is no such member.
std::optional<std::string> Decrypted(Server& server, const Json& params, std::string_view name) {
    if (!HasMember(params, name)) return std::nullopt;
    const RsaKey& key =
        At(server.Shared<Gate>().keys, TryParse<int>(TextForm(Member(params, "encrypt_key"))).value_or(0));
    return BigNumber::FromHex(AsString(Member(params, name))).ModPow(key.privateExponent, key.modulus).ToDecimal();
}

void Bind(Server& server, Peer& peer, const Json& message) {
    if (Member(message, "cmd") != "bind_user") throw StateError("A game connection starts with \"bind_user\"");
    const Json& params = RequireMember(message, "params");
    const std::string& authorCode = AsString(RequireMember(params, "authorCode"));
    server.seen.Note("authorCode", authorCode);
    Player& player = PlayerWith(server, &Angler::authorCode, authorCode);
    if (Member(params, "userId") != AnglerOf(player).userId) throw Error("The code is another player's");
    // This server issues no bind code, and the empty one encrypts to zero.
    if (TextForm(Member(params, "bind_code")) != DesVevadAndBase64("0", server.codec))
        throw Error("The bind code is wrong");

    if (const auto seed = Decrypted(server, params, "encrypt_data")) peer.seed = Parse<int32_t>(*seed);
    const auto token = Decrypted(server, params, "encrypt_token");
    const std::string mask = token ? DesVevadAndBase64(*token, server.codec) : "";
    server.seen.Note("socketKey", token.value_or(""));
    server.seen.Note("socketMask", mask);
    const auto connection = std::make_shared<GameConnection>(peer, player, ToBytes(mask));
    peer.state = connection;

    GameSocket& game = server.Shared<GameSocket>();
    game.connections.push_back(connection);
    server.players.SetCurrent(player);
    connection->Send("bind_user", {{"code", 0}, {"userId", AnglerOf(player).userId}, {"name", player.name}});
    game.bound.CallGuarded("greeting an angler", *connection);
}

void DispatchRecord(GameSocket& game, GameConnection& from, ByteSpan bytes) {
    const auto record = ReadClientRecord(bytes);
    const int64_t claimed = std::visit([](const auto& fields) { return fields.userId; }, record);
    if (claimed != AnglerOf(from.player).userId) throw Error("The record is another player's");
    if (const auto* fire = std::get_if<FireRecord>(&record)) return game.fired(from, *fire);
    game.hit(from, std::get<CatchRecord>(record));
}

void DispatchMessage(GameSocket& game, GameConnection& from, const Json& message) {
    const std::string cmd = AsString(RequireMember(message, "cmd"));
    GameCall call{from, cmd, Member(message, "params")};
    const std::string key =
        HasMember(call.params, "action") ? cmd + "_" + TextForm(Member(call.params, "action")) : cmd;
    const auto handler = game.handlers.find(key);
    if (handler == game.handlers.end()) throw KeyError("Nothing answers \"{}\"", key);
    handler->second(call);
}

void Receive(Server& server, Peer& peer, Bytes payload) {
    Halmora::Frame::Scramble(peer.seed, payload);
    if (!peer.state.has_value()) return Bind(server, peer, ParseJson(AsChars(payload), "the first game message"));

    GameSocket& game = server.Shared<GameSocket>();
    GameConnection& from = *std::any_cast<Connection&>(peer.state);
    from.Mask(payload);
    try {
        if (AsChars(payload).starts_with("$fs")) return DispatchRecord(game, from, payload);
        DispatchMessage(game, from, ParseJson(AsChars(payload), "a game message"));
    } catch (const std::exception& error) {
        Log::Warning("Refused a game message: {}", error.what());
    }
}

void Part(Server& server, Peer& peer) {
    if (const auto* connection = std::any_cast<Connection>(&peer.state)) {
        GameSocket& game = server.Shared<GameSocket>();
        std::erase(game.connections, *connection);
        game.closed.CallGuarded("seeing an angler off", **connection);
    }
}

void AddCommands(Server& server, FrameListener& socket) {
    server.OnCommand("game", "kick|down|up", "as \"hall\", for the fishing game's socket",
                     [&socket](const Words& words) {
                         const std::string& what = Word(words, 0);
                         if (what != "kick" && what != "down" && what != "up")
                             throw ArgumentError("The game cannot \"{}\"", what);
                         if (what != "kick") socket.isDown = what == "down";
                         if (what != "up") socket.CloseAll();
                         return "";
                     });
    server.OnCommand(
        "game-push", "CMD RESULT", "as \"push\", for the fishing game's socket", [&server](const Words& words) {
            server.Shared<GameSocket>().Push(server.players.Current(), Word(words, 0), AsObject(JsonFrom(words, 1)));
            return "";
        });
}

void Install(Server& server) {
    auto& keys = server.Shared<Gate>().keys = {KeptKey(server, "fishing.key0"), KeptKey(server, "fishing.key1")};
    server.Deploy("fishing.moduli", JsonArray{keys[0].modulus.ToDecimal(), keys[1].modulus.ToDecimal()});

    FrameListener& socket = server.Listen(
        {.onFrame = std::bind_front(Receive, std::ref(server)), .onClose = std::bind_front(Part, std::ref(server))});
    OnSignedFishingPath(server, "marlo/getconn", [&socket](Server& server, const Request& request) {
        ProvenPlayer(server, request);
        return Reply::Result(
            {{"ip", "127.0.0.1"}, {"port", socket.Port()}, {"bind_flag", kSwitchSeedAndKey}, {"encrypt_key", 1}});
    });
    server.Shared<GameSocket>().handlers.emplace("heart_beat", [](GameCall& call) { call.connection.SendKeepAlive(); });
    AddCommands(server, socket);
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
