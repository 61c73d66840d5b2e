#pragma once

#include "mahjong/hall/core/game_manager.h"

namespace Halmora {

/// A state of `GameManager`: any other may lead to it, and it does nothing from frame to frame.
class AppState : public VelKit::State<GameManager> {
public:
    bool PreEnterCheck(const Value&) override { return true; }
    void Update() override {}
    void OnExit(const Value&) override { LogStep("OnExit"); }

protected:
    void LogStep(std::string_view step) const;
};

/// Waits for the preloading.
class StateLoading : public AppState {
public:
    void OnEnter(const Value&) override;
};

/// Leads on to the login at once.
class StateLoadingEnd : public AppState {
public:
    void OnEnter(const Value&) override;
};

/// Shows the login screen until the hall server has accepted the player.
class StateLogin : public AppState {
public:
    void OnEnter(const Value&) override;
    void OnExit(const Value&) override;

private:
    static void OpenFirstView();
    /// Takes the loading window away.
    static void RemoveMainCanvas();

    void OnUserInfo(Args);
    void OnLoginFailed(Args);
    void OnWebLoginFailed(Args args);
};

/// Loads the hall's scene. Received messages wait until the scripts release the session's lock.
class StateHall : public AppState {
public:
    void OnEnter(const Value&) override;
    void OnExit(const Value&) override {}
};

}  // namespace Halmora
