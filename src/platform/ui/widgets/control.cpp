/*
 * Reduces pointer, selection and navigation events to three flags, `hovered`, `held` and
 * `selectedByKeys`, and derives one look from them. Each change of a flag goes through `SetState`,
 * except in `OnDisable`, which clears them together. The selection itself belongs to the
 * `EventSystem`.
 */
#include "platform/ui/widgets/control.h"

#include "platform/input/input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/image.h"

namespace Platform {

void Control::SetInteractable(bool value) {
    interactable = value;
    if (!IsActiveAndEnabled()) return;
    if (!value && EventSystem::Selected() == Node()) EventSystem::Select({});
    Show(CurrentLook());
}

bool Control::AcceptsInput() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(Node()).interactable;
}

void Control::Select() { EventSystem::Select(Node()); }

void Control::OnPointerEnter(const Ref<PointerEvent>&) { SetState(hovered, true); }
void Control::OnPointerExit(const Ref<PointerEvent>&) { SetState(hovered, false); }
void Control::OnPointerUp(const Ref<PointerEvent>&) { SetState(held, false); }

void Control::OnPointerDown(const Ref<PointerEvent>&) {
    if (AcceptsInput()) Select();
    // Set even when input is refused. `CurrentLook` tests for Disabled first, so the press does
    // not show.
    SetState(held, true);
}

void Control::OnMove(const Ref<UiEvent>& event) {
    const Vec2 step = event->direction;
    // A horizontal step wins over a vertical one: (1, 1) leads right.
    const Ref<Control>& next =
        step.x != 0 ? (step.x > 0 ? selectOnRight : selectOnLeft) : (step.y > 0 ? selectOnUp : selectOnDown);
    // A neighbour that refuses input is not passed over. The selection stays here.
    if (next && next->AcceptsInput()) next->Select();
}

// A control selected by a press must not stay highlighted once the pointer has left.
void Control::OnSelect(const Ref<UiEvent>&) { SetState(selectedByKeys, !Input::PointerIsDown()); }
void Control::OnDeselect(const Ref<UiEvent>&) { SetState(selectedByKeys, false); }

void Control::OnEnable() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    Show(CurrentLook());
}

void Control::OnDisable() {
    hovered = held = selectedByKeys = false;
    // Set directly, because `CurrentLook` would give Disabled for a control that is switched off.
    Show(Look::Normal);
    if (EventSystem::Selected() == Node()) EventSystem::Select({});
}

void Control::SetState(bool& state, bool value) {
    state = value;
    if (IsActiveAndEnabled()) Show(CurrentLook());
}

Control::Look Control::CurrentLook() const {
    if (!interactable || !CanvasGroup::EffectOn(Node()).interactable) return Look::Disabled;
    if (held) return Look::Pressed;
    return hovered || selectedByKeys ? Look::Highlighted : Look::Normal;
}

void Control::Show(Look look) {
    if (!targetGraphic) return;
    const auto index = static_cast<size_t>(look);
    if (transition == Transition::Tint) {
        // The order of both arrays must match that of `Look`, whose value is the index.
        targetGraphic->SetTint(std::array{normalColor, highlightedColor, pressedColor, disabledColor}[index]);
    } else if (const auto image = targetGraphic.As<Image>(); image && transition == Transition::SpriteSwap) {
        image->SetOverrideSprite(std::array{Ref<Sprite>(), highlightedSprite, pressedSprite, disabledSprite}[index]);
    }
}

}  // namespace Platform
