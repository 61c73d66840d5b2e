/*
 * Keeps windows of one layer in stacking order by renumbering the layer whenever a window joins
 * it.
 */
#include "framework/ui/ui_layer_manager.h"

#include "framework/core/util.h"
#include "framework/ui/ui_depth.h"

namespace VelKit {

using namespace Platform;

int UILayerManager::SceneLayerOf(int32_t cameraKey) {
    return cameraKey == UICamera_1 ? Layers::kUI : Layers::Number(fmt::format("UI{}", cameraKey));
}

void UILayerManager::OnUIOpen(const Ref<UIBase>& window) {
    if (layers.Join(window)) ResetOrder(window);
    if (window->CameraKey != UICamera_1) Util::ChangeLayer(window->Node(), SceneLayerOf(window->CameraKey));
}

void UILayerManager::ResetOrder(const Ref<UIBase>& window) {
    const UIType layer = window->uiType;
    if (layer == UIType::ItemUI) return;

    // Each layer starts 1000 above the one before: a layer of value 3 begins at 2000, its second
    // window at 2000 plus `kOrdersPerWindow`.
    int32_t order = 1000 * (static_cast<int32_t>(layer) - 1);
    for (const Ref<UIBase>& member : LayerLists::List(layers.Of(layer))) {
        if (member) {
            const auto depth = member->Node()->GetOrAddComponent<UIDepth>();
            depth->Order = layer == UIType::SceneBg ? 0 : order;
            depth->SetOrder();
        }
        // An empty entry still uses up its step, so the orders depend on list position alone.
        order += UIDepth::kOrdersPerWindow;
    }
}

void UILayerManager::DropReferences() {
    layers = {};
    Component::DropReferences();
}

}  // namespace VelKit
