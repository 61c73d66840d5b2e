#pragma once

#include "framework/ui/ui_base.h"

namespace VelKit {

/// Puts the shared backgrounds under the topmost windows that wish for them, and moves the windows below an opaque one
/// to the scene layer "OutUI", which no camera draws.
class UIBgManager : public Platform::Component {
public:
    void OnStart() override;

    void OnUIOpen(const Ref<UIBase>& window);
    void OnUIClose(const Ref<UIBase>& window) { OnUIOpen(window); }

    /// Works everything out afresh from the stacks.
    void ShowBg();
    void ShowAlphaBG(const Ref<UIBase>& window) { ShowUnder(_uiAlphaBG, window); }
    void ShowOpacityBG(const Ref<UIBase>& window) { ShowUnder(_uiOpacityBG, window); }
    /// There is no blur: the wish only takes its turn.
    void ShowGaussianBlurBG(const Ref<UIBase>&) {}
    void HideAllMask();

    /// The match value of the hall scaler on this object, or 1.
    float getCanvasScaler() const;

    /// The black background is made at the start. The other two are the scene's to give.
    Ref<SceneObject> _uiBlurBG;
    Ref<SceneObject> _uiAlphaBG;
    Ref<SceneObject> _uiOpacityBG;

private:
    static void ShowUnder(const Ref<SceneObject>& background, const Ref<UIBase>& window);
};

}  // namespace VelKit
