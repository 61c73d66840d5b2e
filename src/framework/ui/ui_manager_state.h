#pragma once

#include <unordered_map>

#include "framework/ui/ui_bg_manager.h"
#include "framework/ui/ui_layer_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_stack_manager.h"

namespace VelKit {

/// What the source files of `UIManager` share. It lasts as long as the app.
struct UIManagerState {
    Ref<UIManager> instance;
    bool isDestroy = false;  ///< The manager component was destroyed, and `Init` has not run since.
    Ref<UIStackManager> stackManager;
    Ref<UILayerManager> layerManager;
    Ref<UIBgManager> bgManager;
    Ref<SceneObject> uiRoot;
    Ref<SceneObject> rootPool;
    std::string rootPath;

    UIManager::Registry templatePaths;
    UIManager::Registry scriptPaths;

    WindowLists<std::string> open;
    WindowLists<std::string> hidden;
    std::unordered_map<std::string, int32_t> pending;
    /// The window is empty while its creation is pending.
    std::unordered_map<std::string, Ref<UIBase>> byGuid;
    Platform::OrderedMap<std::string, Ref<SceneObject>> persistent;
};

UIManagerState& ManagerState();

}  // namespace VelKit
