/*
 * Finds the top window of a layer in one shared set of lists, where the newest window stands last.
 */
#include "framework/ui/ui_stack_manager.h"

#include "framework/ui/ui_manager.h"
#include "platform/core/lasting.h"

namespace VelKit {

LayerLists& UIStackManager::GetUIStack() {
    static Platform::Lasting<LayerLists> stacks;
    return *stacks;
}

Ref<UIBase> UIStackManager::GetLastUI(UIType uiType) {
    const LayerLists::List& stack = GetUIStack().Of(uiType);
    return stack.empty() ? nullptr : stack.back();
}

void UIStackManager::CloseLastUIWindow(UIType uiType) {
    // Items have no list, so looking one up would throw.
    if (uiType != UIType::ItemUI) UIManager::CloseUI(GetLastUI(uiType));
}

}  // namespace VelKit
