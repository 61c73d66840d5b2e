/*
 * Copies a toggle's state to the children of `checkmark` at each change. The children are listed
 * at the start, and looked up again at a change while that list is empty.
 */
#include "mahjong/hall/widgets/toggle_child_ctrl.h"

namespace Halmora {

void ToggleChildCtrl::OnStart() {
    if (toggle)
        toggle->valueChanged += [self = Ref(this)](bool) {
            if (self) self->OnToggleChanges(self->toggle);
        };
    if (checkmark) childs = checkmark->Children();
}

void ToggleChildCtrl::OnToggleChanges(const Ref<Platform::Toggle>& changed) {
    if (!checkmark) return;
    if (childs.empty()) childs = checkmark->Children();
    // Walks a copy, so code that runs on activation may change `childs`.
    for (const Ref<SceneObject>& child : std::vector(childs)) {
        if (child) child->SetActive(changed->IsOn());
    }
}

}  // namespace Halmora
