#include "devserver/areas/fishing/angler.h"

#include <ctime>

namespace DevServer {

using namespace Platform;

namespace {

// The ids lie apart from the hall's, so that a client that mixes them up is refused.
constexpr int64_t kUserIdOffset = 500'000;

}  // namespace

Angler& AnglerOf(Player& player) {
    Angler& angler = player.State<Angler>("fishingAccount");
    if (angler.userId == 0) {
        angler = {.userId = player.userId + kUserIdOffset,
                  .registered = std::time(nullptr),
                  .token = RandomDigits(),
                  .authorCode = RandomDigits(),
                  .userPwd = RandomDigits()};
    }
    return angler;
}

Player& NamedPlayer(Server& server, const Request& request) {
    return PlayerWith(server, &Angler::userId, Parse<int64_t>(request.Param("userId")));
}

Player& ProvenPlayer(Server& server, const Request& request) {
    Player& player = NamedPlayer(server, request);
    if (AnglerOf(player).token != request.Param("token")) throw Error("登录已失效");
    return player;
}

void OnFishingPath(Server& server, const std::string& path, std::function<Reply(Server&, const Request&)> handler) {
    server.OnHttp("/fishing/" + path, std::bind_front(std::move(handler), std::ref(server)));
}

void OnSignedFishingPath(Server& server, const std::string& path,
                         std::function<Reply(Server&, const Request&)> handler) {
    OnFishingPath(server, path, [handler](Server& server, const Request& request) {
        request.RequireSignature(server.codec);
        return handler(server, request);
    });
}

}  // namespace DevServer
