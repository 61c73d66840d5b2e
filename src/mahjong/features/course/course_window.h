#pragma once

#include "framework/ui/host_ui_base.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// A window of the course. Nearly all of them lie inside another.
class CourseWindow : public VelKit::HostUIBase {
protected:
    /// Listens for as long as the window lives.
    template <class Window>
    void Listen(std::string_view event, void (Window::*method)(Args)) {
        Notification::Listen(event, {static_cast<Window*>(this), method}, this);
    }

    void SetText(const std::string& nodeName, std::string text);
};

/// Opens a window and, once it has loaded, puts it under the holder and draws it in the order of the window around
/// that. When the holder has gone by then, the window goes too. The callback may run inside this call.
void OpenInto(const Ref<SceneObject>& holder, const std::string& windowName,
              Delegate<void(const Ref<VelKit::UIBase>&)> placed);

/// Destroys what the holder holds, inside this call, so that it can be filled again at once.
void EmptyHolder(const Ref<SceneObject>& holder);

}  // namespace Halmora
