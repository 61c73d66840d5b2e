/*
 * Switches between on and off by clicks, submits or code, and settles each change with its group.
 * While enabled it is listed in the group, which switches the others off when this one comes on.
 * The check mark follows through its alpha.
 */
#include "platform/ui/widgets/toggle.h"

#include "platform/ui/graphic.h"
#include "platform/ui/widgets/toggle_group.h"

namespace Platform {

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    if (IsActiveAndEnabled() && group && group->IsActiveAndEnabled()) {
        // The new state is already stored, so finding none on means that this toggle was the last
        // one. It then stays on, and still reports below.
        if (!group->allowSwitchOff && !group->Current()) isOn = true;
        if (isOn) group->SwitchOthersOff(this, notify);
    }
    ShowCheckMark();
    if (notify) valueChanged(isOn);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
    // Leaves the old group before the reference to it is replaced; otherwise that group would go
    // on switching this toggle.
    if (group) std::erase(group->toggles, this);
    group = value;
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::JoinGroup() {
    if (!group) return;
    group->toggles.emplace_back(this);
    // A toggle that joins while on wins over the one that was on before.
    if (isOn) group->SwitchOthersOff(this, true);
}

void Toggle::ShowCheckMark() {
    if (checkMark) checkMark->SetTint(checkMark->Tint().WithAlpha(isOn ? 1 : 0));
}

void Toggle::OnPointerClick(const Ref<PointerEvent>& event) { Toggle::OnSubmit(event); }

void Toggle::OnSubmit(const Ref<UiEvent>&) {
    // The choice goes through SetOn, so the group's rules apply to clicks too.
    if (AcceptsInput()) SetOn(!isOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowCheckMark();
    JoinGroup();
}

void Toggle::OnDisable() {
    if (group) std::erase(group->toggles, this);
    Control::OnDisable();
}

}  // namespace Platform
