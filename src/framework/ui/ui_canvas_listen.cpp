#include "framework/ui/ui_canvas_listen.h"

#include "framework/ui/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/core/numbers.h"
#include "platform/scene/scene.h"

namespace VelKit {

using namespace Platform;

void UICanvasListen::OnLateUpdate() {
    constexpr double kGraceSeconds = 0.1;
    if (Node()->ChildCount() > 0) {
        emptySince.reset();
    } else if (!emptySince) {
        emptySince = Clock::Time();
    } else if (Clock::Time() - *emptySince > kGraceSeconds) {
        RemoveCanvas();
    }
}

void UICanvasListen::RemoveCanvas() {
    const std::string key = Name().substr(Name().size() - 1);
    if (const auto camera = Scene::Find("UIRoot/UICamera" + key)) camera->SetActive(false);
    UIManager::RemoveUICameraDataByKey(Parse<int32_t>(key));
    // A window that opens later in this frame must not be put on a canvas that is about to go.
    DestroyNow(Node());
}

}  // namespace VelKit
