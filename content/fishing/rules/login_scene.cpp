#include "login_scene.h"

#include "fishing/shell/global.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace HotGame {

using namespace Platform;

void LoginScene::OnCreate() {
    Global::SetCurrentScene("login");
    Wired<Label>("status")->SetText("欢迎来到渔场");
    Wired<Button>("leave")->clicked += [] { Global::Get().pluginExit = true; };
}

}  // namespace HotGame
