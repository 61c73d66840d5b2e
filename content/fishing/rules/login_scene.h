#pragma once

#include "behaviour.h"

namespace HotGame {

/// The first scene of the rules. It fetches the table's content, logs in, connects, and opens the scene "game".
class LoginScene : public Behaviour {
public:
    void OnStart() override;

private:
    void ShowProgress(float fraction);
    void OnFetched(bool succeeded);
    void OnLoggedIn(Args args);
    void OnAddress(int code, const std::string& text);
    void OnConnected(Args);
    Platform::Routine OpenTable();
    void Say(const std::string& textKey);

    Json address;          ///< Of the game server, with the key setup that it wants.
    bool isBound = false;  ///< The server has accepted the player.
};

}  // namespace HotGame
