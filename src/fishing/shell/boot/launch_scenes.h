#pragma once

#include "fishing/vocabulary.h"

/// The components of the scenes that come before the update flow.
namespace Fish {

class PrivacyView;

/// Of the scene "launcher", on its canvas. The hall has the player's consent already, so the game is launched at once.
class SceneLauncher : public Component {
public:
    Ref<PrivacyView> privacyView;

    /// Shows the children "bootLoading" and "logo", or on a screen that is not wider than high their portrait twins.
    void SetUIByOrientation();
    void OnCanvasChange(Args) { SetUIByOrientation(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

/// Goes on to "launcher" after a second.
class SceneSplash : public Component {
public:
    void OnStart() override;
};

/// For development: the buttons "PlayGame", "ClearRes" and "ClearPrefs".
class SceneBoot : public Component {
public:
    /// The packages' cache.
    static std::string GetDefaultSandboxRoot();

    void OnClickPlayGame();
    void OnClickClearRes();
    void OnClickClearPrefs();

    void OnCreate() override;
};

}  // namespace Fish
