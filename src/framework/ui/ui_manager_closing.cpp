/*
 * Takes windows out of use, either hidden for a later open or destroyed. `CloseUI` and `OutUI` end
 * in `PutAway`, which moves the window from the open list to the hidden one and informs layer,
 * stack, listeners and backgrounds. Destroying starts at the window's own `DestroyUI`, while
 * `RemoveUI` clears a dying window from the same records. Calls that go by name also deal with
 * creations still under way, through the pending count.
 */
#include "framework/ui/ui_manager_state.h"
#include "platform/core/text.h"
#include "platform/scene/destruction.h"

// Closing, parking and destroying windows.
namespace VelKit {

using namespace Platform;

namespace {

// While a scene goes, its windows may outlast the layer and background managers.
void LeaveLayer(const Ref<UIBase>& window) {
    if (ManagerState().layerManager) ManagerState().layerManager->OnUIClose(window);
    UIStackManager::OnUIClose(window);
}

void RefreshBackgrounds(const Ref<UIBase>& window) {
    if (ManagerState().bgManager) ManagerState().bgManager->OnUIClose(window);
}

// `vanish` is the only difference between closing and moving out of view. Empty windows and those
// being destroyed are skipped, so callers can pass the result of a lookup untested.
void PutAway(const Ref<UIBase>& window, void (UIBase::*vanish)()) {
    if (!window || window->isDestroy) return;
    UIManager::RemoveUIFromOpenList(window);
    UIManager::AddHideUIList(window);
    LeaveLayer(window);
    // The message goes out before `vanish`, because `DisPatchUIState` drops a hide for a window
    // that no longer counts as shown.
    UIManager::DisPatchUIState(window, false);
    ((*window).*vanish)();
    RefreshBackgrounds(window);
}

void CloseEach(const std::vector<Ref<UIBase>>& windows) {
    for (const Ref<UIBase>& window : windows) UIManager::CloseUI(window);
}

void DestroyEach(const std::vector<Ref<UIBase>>& windows) {
    for (const Ref<UIBase>& window : windows) UIManager::DestroyUI(window);
}

std::vector<Ref<UIBase>> LayerNewestFirst(UIType layer) {
    const auto& windows = UIManager::GetUIListByType(layer);
    // The result is a copy, because closing a window takes it out of the very list that
    // `GetUIListByType` refers to.
    return {windows.rbegin(), windows.rend()};
}

/// A window that a hook has added meanwhile stays listed, so that it can still be found and closed.
void DestroyAllOf(WindowLists<std::string>& windows) {
    DestroyEach(windows.AllNewestFirst());
    if (windows.AllNewestFirst().empty()) windows.lists.clear();
}

}  // namespace

void UIManager::CloseUI(Ref<UIBase> window) { PutAway(window, &UIBase::Hide); }

void UIManager::OutUI(Ref<UIBase> window) { PutAway(window, &UIBase::Out); }

void UIManager::CloseUI(std::string uiName, bool isAll) {
    if (isAll) {
        CloseEach(ManagerState().open.NewestFirst(uiName));
        // With the count gone, a load that ends later fails `IsStillWanted`, and its object is
        // discarded instead of shown.
        ManagerState().pending.erase(uiName);
    } else {
        RemoveAsyncTags(uiName);
        CloseUI(GetOpenUI(uiName));
    }
}

void UIManager::CloseAllUI(std::string_view uiNames) {
    ManagerState().pending.clear();
    const std::vector<std::string> spared = Split(uiNames, '|');
    // The first pass closes only items and the second takes whatever is left, so items are put
    // away before the windows of the layers. The open list is read afresh for each pass.
    for (const bool itemsOnly : {true, false}) {
        for (const Ref<UIBase>& window : ManagerState().open.AllNewestFirst()) {
            if (itemsOnly && window->uiType != UIType::ItemUI) continue;
            if (std::ranges::count(spared, window->UIName()) == 0) CloseUI(window);
        }
    }
}

void UIManager::CloseUIByType(UIType uiType) { CloseEach(LayerNewestFirst(uiType)); }

void UIManager::CloseLastUI(UIType uiType) { UIStackManager::CloseLastUIWindow(uiType); }

void UIManager::AddItemToPool(const Ref<UIBase>& window) {
    UIManagerState& state = ManagerState();
    if (state.isDestroy || !window) return;
    if (!state.rootPool) {
        state.rootPool = SceneObject::Create("rootPool", Instance()->Node());
        state.rootPool->SetLocalPosition({30000, 0, 0});
    }
    CloseUI(window);
    // The window keeps its local place, so below the pool it lies 30000 units off to the side.
    window->Node()->SetParent(state.rootPool, Keep::Local);
}

void UIManager::CancelOpenUI(const std::string& guid, bool destroy) {
    const auto window = ValueOr(ManagerState().byGuid, guid);
    // Null means either an unknown GUID or a creation still loading, which `CreateUIAsyn` enters
    // with a null window. Removing the entry makes `IsStillWanted` fail when the load ends, and
    // `Discard` then lowers the pending count.
    if (!window) return RemoveGuid(guid);
    destroy ? DestroyUI(window) : CloseUI(window);
}

void UIManager::DestroyUI(Ref<UIBase> window) {
    if (window) window->DestroyUI();
}

void UIManager::DestroyUI(std::string uiName, bool isAll) {
    if (isAll) {
        DestroyEach(ManagerState().open.NewestFirst(uiName));
        DestroyEach(ManagerState().hidden.NewestFirst(uiName));
        ManagerState().pending.erase(uiName);
    } else {
        RemoveAsyncTags(uiName);
        const auto open = GetOpenUI(uiName);
        DestroyUI(open ? open : GetHideUI(uiName));
    }
}

void UIManager::DestroyUIByType(UIType uiType) { DestroyEach(LayerNewestFirst(uiType)); }

void UIManager::DestroyAllUI() {
    ManagerState().pending.clear();
    DestroyAllOpenUI();
    DestroyAllHideUI();
}

void UIManager::DestroyAllOpenUI() { DestroyAllOf(ManagerState().open); }

void UIManager::DestroyAllHideUI() { DestroyAllOf(ManagerState().hidden); }

void UIManager::RemoveUI(const Ref<UIBase>& window) {
    // Only an empty reference is turned away. The window that arrives here is already going, and
    // it must still leave every list.
    if (window.IsEmpty()) return;
    RemoveGuid(window->Guid());
    RemoveHideUIList(window);
    RemoveUIFromOpenList(window);
    LeaveLayer(window);
    RefreshBackgrounds(window);
    DisPatchUIState(window, false);
}

void UIManager::RemoveDontDestroyUI(const std::string& uiName) {
    Platform::Destroy(GetDotDestroyObject(uiName));
    ManagerState().persistent.erase(uiName);
}

void UIManager::DestroyDDstryUI() {
    // The map is emptied before the first object goes, so code that runs during the destruction
    // can't find a persistent window or disturb this loop.
    for (const auto& [name, object] : std::exchange(ManagerState().persistent, {})) Platform::Destroy(object);
}

}  // namespace VelKit
