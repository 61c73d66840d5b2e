#pragma once

#include "devserver/server.h"

namespace DevServer {

/// A player's account in the fishing game.
struct Angler {
    int64_t userId = 0;
    int64_t registered = 0;  ///< In seconds since 1970.
    std::string token;
    std::string authorCode;
    std::string userPwd;  ///< Issued at the login; binding a phone must show it.

    std::string mobile;
    std::string passwordDigest;
    bool isCertified = false;
    std::vector<int64_t> roles;  ///< The user ids of the further accounts that the player has made.
};
BOOST_DESCRIBE_STRUCT(Angler, (),
                      (userId, registered, token, authorCode, userPwd, mobile, passwordDigest, isCertified, roles))

/// The account is opened on first use.
Angler& AnglerOf(Player& player);

/// The player whose fishing account has that value, which is not an empty one. Throws when there is none.
template <class T>
Player& PlayerWith(Server& server, T Angler::*member, const std::type_identity_t<T>& value) {
    return server.players.Where([&](Player& player) { return value != T() && AnglerOf(player).*member == value; });
}

/// The player that the request's "userId" names, and nothing proves.
Player& NamedPlayer(Server& server, const Request& request);
/// The same, proved by the request's "token".
Player& ProvenPlayer(Server& server, const Request& request);

/// Answers a path of the fishing account server, which is the game's web server too.
void OnFishingPath(Server& server, const std::string& path, std::function<Reply(Server&, const Request&)> handler);
/// The same, once the request code is checked.
void OnSignedFishingPath(Server& server, const std::string& path,
                         std::function<Reply(Server&, const Request&)> handler);

}  // namespace DevServer
