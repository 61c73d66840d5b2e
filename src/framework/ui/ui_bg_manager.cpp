#include "framework/ui/ui_bg_manager.h"

#include <set>

#include "framework/ui/empty4_raycast.h"
#include "framework/ui/scalers.h"
#include "framework/ui/ui_depth.h"
#include "framework/ui/ui_layer_manager.h"
#include "framework/ui/ui_stack_manager.h"
#include "platform/ui/rect_transform.h"

namespace VelKit {

using namespace Platform;

void UIBgManager::OnStart() {
    _uiAlphaBG = SceneObject::Create("AlphaBG", Node());
    _uiAlphaBG->SetLayer(Layers::kUI);
    RectTransform::Of(_uiAlphaBG)->Fill();
    _uiAlphaBG->AddComponent<UIDepth>();
    _uiAlphaBG->AddComponent<Empty4Raycast>()->SetColor(247);
    // This hides it, unless a window that opened before the start wishes for it.
    ShowBg();
}

void UIBgManager::OnUIOpen(const Ref<UIBase>& window) {
    if (window->uiType != UIType::ItemUI) ShowBg();
}

void UIBgManager::ShowBg() {
    HideAllMask();
    std::set<UIEffect> taken;
    for (const UIType layer : LayerLists::kLayers) {
        for (const Ref<UIBase>& window : UIStackManager::GetUIStack().NewestFirst(layer)) {
            if (!window) continue;
            const bool isCovered = taken.contains(UIEffect::OpacityBg);
            window->Node()->SetLayer(isCovered ? Layers::Number("OutUI")
                                               : UILayerManager::SceneLayerOf(window->CameraKey));
            if (isCovered || !taken.insert(window->ui_effect).second) continue;
            if (window->ui_effect == UIEffect::BlackBg) ShowAlphaBG(window);
            if (window->ui_effect == UIEffect::OpacityBg) ShowOpacityBG(window);
        }
    }
}

void UIBgManager::ShowUnder(const Ref<SceneObject>& background, const Ref<UIBase>& window) {
    if (!background) return;
    background->SetActive(true);
    background->GetOrAddComponent<UIDepth>()->DirectSetOrder(window->GetDepthOrder() - 10);
}

void UIBgManager::HideAllMask() {
    for (const Ref<SceneObject>& background : {_uiBlurBG, _uiAlphaBG, _uiOpacityBG}) {
        if (background) background->SetActive(false);
    }
}

float UIBgManager::getCanvasScaler() const {
    const auto scaler = GetComponent<MCanvasScaler>();
    return scaler ? scaler->MatchWidthOrHeight() : 1;
}

}  // namespace VelKit
