#pragma once

#include <string>

#include "boot/vocabulary.h"
#include "framework/core/component_singleton.h"

namespace Halmora {

/// The way into the fishing game and out again, and the cross-login that makes a fishing session of the hall's.
class PluginsFish : public VelKit::ComponentSingleton<PluginsFish> {
public:
    /// Stops the hall and loads the scene "launcher". The Lua state lives on.
    void EnterFish();
    void EnterFishScene();

    /// Runs the cross-login. It ends in "login_success_ret" on the fishing bus, or in `BoxExit`.
    ///
    /// The user id goes to the setting "login_userId". The credentials go to the protected store, as "login_token",
    /// "login_authorCode", "jwttoken" and "login_userList".
    void InitFish() { LoginFISH(); }
    void LoginFISH();
    /// Takes the account server's reply.
    void loginFish(const std::string& json);
    void SaveUserInfo();
    void OnGetConnResponse(int32_t code, const std::string& json);
    /// Leaves after a failed login; on the first visit the player is told first.
    void BoxExit();

    /// Leaves the game: its scene goes at once, and its services once the hall is back. Callers use this spelling.
    void ExistFish();
    void EnterMJ();
    void CleanPluginsAB();
    void CleanAB();

    bool againEnterFish = false;  ///< The player has left the game before, in this run.
    bool isInFish = false;

private:
    void OnLoginToken(bool succeeded, const std::string& reply);
    void OnFishingLogin(bool succeeded, const std::string& reply);
};

}  // namespace Halmora
