/*
 * Sets texts in the course's windows and nests one window inside another, loading it first and
 * moving it under its holder afterwards.
 */
#include "mahjong/features/course/course_window.h"

#include "framework/ui/ui_manager.h"
#include "platform/ui/label.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void CourseWindow::SetText(const std::string& nodeName, std::string text) {
    GetUIComponent<Label>(nodeName)->SetText(std::move(text));
}

void OpenInto(const Ref<SceneObject>& holder, const std::string& windowName,
              Delegate<void(const Ref<UIBase>&)> placed) {
    UIManager::OpenUIAsyn(windowName, [holder, placed](const Ref<UIBase>& window) {
        if (!holder) return UIManager::DestroyUI(window);
        window->Node()->SetParent(holder, Keep::Local);
        // Comes after the move, because the depth depends on the window that now lies around this
        // one.
        window->RefreshUIDepth();
        placed(window);
    });
}

void EmptyHolder(const Ref<SceneObject>& holder) {
    for (const Ref<SceneObject>& held : holder->Children()) DestroyNow(held);
}

}  // namespace Halmora
