/*
 * Keeps the records of which windows are open, hidden, persistent or still being made, and answers
 * questions about them. Open and hidden windows are listed by name, while pending creations are
 * only counted per name. The opening and closing code moves windows between these records.
 */
#include "framework/ui/ui_manager_state.h"
#include "platform/core/log.h"

// Which windows exist, and which are on their way.
namespace VelKit {

using namespace Platform;

Ref<UIBase> UIManager::GetOpenUI(const std::string& uiName) { return ManagerState().open.First(uiName); }

Ref<UIBase> UIManager::GetHideUI(const std::string& uiName) { return ManagerState().hidden.First(uiName); }

bool UIManager::IsExitUI(const std::string& uiName) { return GetOpenUI(uiName) || GetHideUI(uiName); }

Ref<SceneObject> UIManager::GetDotDestroyObject(const std::string& uiName) {
    const auto object = ValueOr(ManagerState().persistent, uiName);
    // An entry can outlast its object, for instance when a placed window goes with its canvas.
    // Such a leftover is reported as null, so the name can be made persistent again.
    return object ? object : nullptr;
}

const std::vector<Ref<UIBase>>& UIManager::GetUIListByType(UIType uiType) {
    return LayerManager()->GetUIs().Of(uiType);
}

Ref<UIBase> UIManager::GetLastUI(UIType uiType) { return UIStackManager::GetLastUI(uiType); }

std::string UIManager::GetFromScene() {
    const auto popUp = GetLastUI(UIType::PopUpUI);
    return (popUp ? popUp : GetLastUI(UIType::NormalUI))->UIName();
}

void UIManager::printAllUIs() {
    Log::Error("======== windows ========");
    for (const auto& [name, list] : ManagerState().open.lists) Log::Error("open: {} ({})", name, list.size());
    for (const auto& [name, list] : ManagerState().hidden.lists) Log::Error("hidden: {} ({})", name, list.size());
    for (const auto& [name, object] : ManagerState().persistent) Log::Error("persistent: {}", object->Name());
    Log::Error("=========================");
}

int32_t UIManager::GetOpenAsyncTagCount(const std::string& uiName) { return ValueOr(ManagerState().pending, uiName); }

void UIManager::AddToAsyncTags(const std::string& uiName) { ++ManagerState().pending[uiName]; }

void UIManager::RemoveAsyncTags(const std::string& uiName) {
    // The count stops at 0. If a cancel with nothing pending took it to -1, the next creation
    // would raise it only to 0 and be discarded as unwanted.
    if (GetOpenAsyncTagCount(uiName) > 0) --ManagerState().pending[uiName];
}

void UIManager::RemoveGuid(const std::string& guid) { ManagerState().byGuid.erase(guid); }

void UIManager::AddUIList(const Ref<UIBase>& window) {
    if (window) ManagerState().open.Add(window->UIName(), window);
}

void UIManager::RemoveUIFromOpenList(const Ref<UIBase>& window) {
    // Adding needs a live window, but removal asks only for a reference that isn't empty, so a
    // dying window can still be taken out.
    if (!window.IsEmpty()) ManagerState().open.Remove(window->UIName(), window);
}

void UIManager::AddHideUIList(const Ref<UIBase>& window) {
    if (window) ManagerState().hidden.Add(window->UIName(), window);
}

void UIManager::RemoveHideUIList(const Ref<UIBase>& window) {
    if (!window.IsEmpty()) ManagerState().hidden.Remove(window->UIName(), window);
}

}  // namespace VelKit
