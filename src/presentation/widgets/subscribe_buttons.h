/*
 * Wraps the buttons of a panel so that scripts can click, enable and locate them without holding
 * the Button itself. A group lists its items, and each item finds its own button and rectangle in
 * OnCreate.
 */
#pragma once

#include "platform/render/camera.h"
#include "platform/ui/widgets/button.h"

/// The subscription buttons of a hall panel, which the scripts drive.
namespace Halmora {

struct SubscribeButton : Platform::Component {
    Platform::Ref<Platform::Button> button;

    void OnButtonClick();
};

class SubscribeButtonGroupItem : public Platform::Component {
public:
    int type = 0;

    void TriggerButtonClick();
    int GetButtonType() const { return type; }
    Platform::Ref<Platform::RectTransform> GetButtonRect() const { return _rectTransform; }
    void ButtonEnable(bool enable);

    void OnCreate() override;

private:
    // Empty until OnCreate, and afterwards if the object has no Button; clicks and enabling then
    // do nothing.
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::RectTransform> _rectTransform;
};

struct SubscribeButtonGroup : Platform::Component {
    std::vector<Platform::Ref<SubscribeButtonGroupItem>> _buttons;
    Platform::Ref<Platform::Camera> _camera;
    // True after TurnOffTouchEnd, so the flag reads the opposite way to the method names.
    bool _isOffTouchEnd = false;

    void TurnOnTouchEnd() { _isOffTouchEnd = false; }
    void TurnOffTouchEnd() { _isOffTouchEnd = true; }

    void OnStart() override;
};

}  // namespace Halmora
