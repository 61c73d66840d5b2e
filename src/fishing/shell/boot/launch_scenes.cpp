/*
 * Holds the small scene components that lead to the scene "launcher" and start the game there.
 * `SceneSplash` and `SceneBoot` only load that scene, after a delay or on a click. `SceneLauncher`
 * then activates the game through its privacy view, and fits its images to the screen at the start
 * and at each canvas change while it is enabled.
 */
#include "fishing/shell/boot/launch_scenes.h"

#include "fishing/shell/boot/privacy_view.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/utils.h"
#include "platform/packages/packages.h"
#include "platform/render/screen.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas_scaler.h"

namespace Fish {

using namespace Platform;

// Calls the consent handler directly and skips `CheckPrivacy`, so no request is sent and no tips
// are shown.
void SceneLauncher::OnCreate() { privacyView->OnAgreePrivacy(); }

void SceneLauncher::OnEnable() {
    EventCenter::Listen(Events::EVT_CANVAS_CHANGE, {this, &SceneLauncher::OnCanvasChange});
}

void SceneLauncher::OnDisable() {
    EventCenter::Ignore(Events::EVT_CANVAS_CHANGE, {this, &SceneLauncher::OnCanvasChange});
}

void SceneLauncher::OnStart() {
    if (GetComponent<CanvasScaler>()) SetUIByOrientation();
}

void SceneLauncher::SetUIByOrientation() {
    // A square screen counts as portrait: 1080 by 1080 gives false, which shows "logoPortrait" and
    // hides "logo".
    const bool isLandscape = Screen::Width() > Screen::Height();
    for (const std::string name : {"bootLoading", "logo"}) {
        Node()->Get(name)->SetActive(isLandscape);
        Node()->Get(name + "Portrait")->SetActive(!isLandscape);
    }
}

void SceneSplash::OnStart() {
    CallAfter(1, [] { Scene::Load("launcher"); });
}

std::string SceneBoot::GetDefaultSandboxRoot() { return Packages::CacheRoot(); }

void SceneBoot::OnCreate() {
    Utils::BindButton(Node(), "PlayGame", {this, &SceneBoot::OnClickPlayGame});
    Utils::BindButton(Node(), "ClearRes", {this, &SceneBoot::OnClickClearRes});
    Utils::BindButton(Node(), "ClearPrefs", {this, &SceneBoot::OnClickClearPrefs});
}

void SceneBoot::OnClickPlayGame() { Scene::Load("launcher"); }

void SceneBoot::OnClickClearRes() { Files::DeleteFolder(GetDefaultSandboxRoot()); }

void SceneBoot::OnClickClearPrefs() { Settings::DeleteAll(); }

}  // namespace Fish
