#pragma once

#include "fishing/vocabulary.h"
#include "platform/ui/widgets/button.h"

namespace Fish {

/// A bubble that its button opens and closes, and that a tap anywhere else closes.
class UIBubbleController : public Component {
public:
    void ShowBubble();
    void HideBubble();
    void ToggleBubble() { isShowing ? HideBubble() : ShowBubble(); }
    void OnButtonClick() { wasButtonClicked = true; }

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Ref<Platform::Button> triggerButton;
    Ref<SceneObject> bubble;
    float autoHideDelay = -1;  ///< In seconds; 0 or less is never.

private:
    bool isShowing = false;
    bool wasButtonClicked = false;
    Platform::RoutineHandle autoHide;
};

}  // namespace Fish
