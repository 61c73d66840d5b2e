/*
 * Clicks and enables subscription buttons from code, and finds the UI camera for their group.
 */
#include "presentation/widgets/subscribe_buttons.h"

#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace Halmora {

using namespace Platform;

void SubscribeButton::OnButtonClick() { Log::Info("SubscribeButton OnButtonClick ==>>> "); }

void SubscribeButtonGroupItem::OnCreate() {
    _button = GetComponent<Button>();
    _rectTransform = GetComponent<RectTransform>();
}

void SubscribeButtonGroupItem::TriggerButtonClick() {
    if (!_button) return;
    // The loop runs over a copy, so a call may add or remove clickCalls without invalidating the
    // iteration. The clicked signal follows after all of them.
    for (const BoundCall& call : std::vector(_button->clickCalls)) call();
    _button->clicked();
}

void SubscribeButtonGroupItem::ButtonEnable(bool enable) {
    if (_button) _button->SetInteractable(enable);
}

void SubscribeButtonGroup::OnStart() {
    if (const Ref<SceneObject> ui = Scene::Find("UIRoot/UICamera1")) _camera = ui->GetComponent<Camera>();
}

}  // namespace Halmora
