// The platform's SDK login server, and the login of the mahjong product's account server.
#include "devserver/areas/login.h"

namespace DevServer {

using namespace Platform;

namespace {

/// A login result. Clients take it for a finished login only when it has "tcpsrv".
Reply LoggedIn(Server& server, Player& player, int64_t userId, const std::string& token) {
    server.players.SetCurrent(player);
    return Reply::Result({{"userId", userId},
                          {"token", token},
                          {"jwttoken", "jwt." + token},
                          {"authorCode", player.authorCode},
                          {"deviceId", fmt::format("device-{}", player.platformUserId)},
                          {"tcpsrv", JsonObject{{"ip", "127.0.0.1"}, {"port", server.hall.socket.Port()}}}});
}

Reply CreateGuest(Server& server, const Request& request) {
    if (request.Param("uuid").empty()) throw ArgumentError("The device has no id");
    Player& player = server.players.OfGuest(request.Param("uuid"));
    return LoggedIn(server, player, player.platformUserId, player.platformToken);
}

Reply LoginByToken(Server& server, const Request& request) {
    Player& player = server.players.By(&Account::platformToken, request.Param("token"));
    return LoggedIn(server, player, player.platformUserId, player.platformToken);
}

/// Either of a player's accounts can be carried over: the platform's into the hall, the hall's into the fishing game.
Reply GetLoginToken(Server& server, const Request& request) {
    const auto userId = Parse<int64_t>(request.Param("user_id"));
    const std::string token = request.PlainParam("token");
    const Player& player = server.players.Where([&](const Player& known) {
        return (userId == known.platformUserId && token == known.platformToken) ||
               (userId == known.userId && token == known.token);
    });
    return Reply::Result({{"data", JsonObject{{"token", player.snsToken}}}});
}

Reply ProcessSnsId(Server& server, const Request& request) {
    Player& player = PlayerOfSnsRequest(server, request);
    return LoggedIn(server, player, player.userId, player.token);
}

void Install(Server& server) {
    server.Deploy("hall.loginUrl", Json(server.Url("/account/")));
    server.Deploy("hall.testLoginUrl", Json(server.Url("/test/account/")));
    server.Deploy("hall.sdkLoginUrl", Json(server.Url("/sdk/")));
    server.Deploy("hall.testSdkLoginUrl", Json(server.Url("/test/sdk/")));
    server.Deploy("host.accountUrl", Json(server.Url("/sdk/")));

    // In the live-stream edition the product's account server plays the SDK login server too.
    for (const std::string host : {"/sdk/", "/account/"}) {
        server.OnHttp(host + "open/v4/user/createGuest", std::bind_front(CreateGuest, std::ref(server)));
        server.OnHttp(host + "open/v4/user/loginByToken", std::bind_front(LoginByToken, std::ref(server)));
        server.OnHttp(host + "open/v4/user/get_login_token", std::bind_front(GetLoginToken, std::ref(server)));
    }
    server.OnHttp("/account/open/v3/user/processSnsId", std::bind_front(ProcessSnsId, std::ref(server)));
}

const Area kArea(Install);

}  // namespace

Player& PlayerOfSnsRequest(Server& server, const Request& request) {
    Player& player = server.players.By(&Account::snsToken, request.PlainParam("snsToken"));
    // It reads "PRODUCT:USER".
    const std::string snsId = VelKit::FtDes::FtDecode(request.PlainParam("snsId"), server.codec);
    const auto userId = Parse<int64_t>(snsId.substr(snsId.rfind(':') + 1));
    if (userId != player.platformUserId && userId != player.userId) throw Error("The token is another player's");
    return player;
}

}  // namespace DevServer
