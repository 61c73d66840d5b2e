#pragma once

#include "framework/ui/window_lists.h"

namespace VelKit {

/// Knows which window is on top in each layer. The stacks outlive the component.
class UIStackManager : public Platform::Component {
public:
    static LayerLists& GetUIStack();

    static void OnUIOpen(const Ref<UIBase>& window) { GetUIStack().Join(window); }
    static void OnUIClose(const Ref<UIBase>& window) { GetUIStack().Leave(window); }

    /// The top window, if there is one. Throws for `ItemUI`.
    static Ref<UIBase> GetLastUI(UIType uiType);
    /// The window below is not told.
    static void CloseLastUIWindow(UIType uiType);
};

}  // namespace VelKit
