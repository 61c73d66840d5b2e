/*
 * Keeps the list of toggles that have joined and switches off those that have to yield. Toggles
 * add and remove themselves, and call in here when they come on.
 */
#include "platform/ui/widgets/toggle_group.h"

#include "platform/ui/widgets/toggle.h"

namespace Platform {

Ref<Toggle> ToggleGroup::Current() const {
    const auto found = std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return found == toggles.end() ? nullptr : *found;
}

void ToggleGroup::SwitchAllOff(bool notify) { SwitchOthersOff({}, notify); }

void ToggleGroup::SwitchOthersOff(const Ref<Toggle>& kept, bool notify) {
    // Walks a copy, since handlers of valueChanged may enable, disable or regroup toggles and so
    // change the list.
    for (const Ref<Toggle>& toggle : std::vector(toggles)) {
        if (!toggle || toggle == kept || !toggle->isOn) continue;
        // Writes the state directly: through Set, the last toggle would switch itself on again
        // when allowSwitchOff is not set.
        toggle->isOn = false;
        toggle->ShowCheckMark();
        if (notify) toggle->valueChanged(false);
    }
}

void ToggleGroup::DropReferences() {
    toggles.clear();
    Component::DropReferences();
}

}  // namespace Platform
