#pragma once

#include <string>

#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// The way into the fishing game and out again, and the cross-login that makes a fishing session of the hall's.
class PluginsFish : public VelKit::ComponentSingleton<PluginsFish> {
public:
    /// Stops the hall and loads the scene "launcher". The Lua state lives on. What is left of the last visit goes
    /// first.
    void EnterFish();
    void EnterFishScene();

    /// Runs the cross-login. It ends in "login_success_ret" on the fishing bus, or in `BoxExit`.
    ///
    /// It leaves the settings "login_userId", "login_token", "login_authorCode", "jwttoken" and "login_userList". All
    /// but the first are credentials, which the settings keep in the protected store.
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
    /// Runs the tear-down of the last visit at once, when it is still to come.
    void FinishLeaving();
    void OnLoginToken(bool succeeded, const std::string& reply);
    void OnFishingLogin(bool succeeded, const std::string& reply);

    bool isLeaving = false;  ///< From leaving to the tear-down of the game's objects and services.
};

}  // namespace Halmora
