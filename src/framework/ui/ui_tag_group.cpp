/*
 * Turns clicks on tab buttons into a single selection: the group keeps the selected index, reports
 * a change to its callback and then switches every tab, which hands the switch on to the triggers
 * on its own object.
 */
#include "framework/ui/ui_tag_group.h"

#include "platform/core/log.h"
#include "platform/ui/widgets/button.h"

namespace VelKit {

using namespace Platform;

void UITagTriggerSprite::ShowSprite(const Ref<Sprite>& sprite) {
    Target->SetSprite(sprite);
    Target->SetNativeSize();
}

void UITag::TriggerToggle() {
    for (const auto& trigger : Node()->GetComponents<UITagTrigger>()) trigger->OnTriggerToggle();
}

void UITag::ResetToggle() {
    for (const auto& trigger : Node()->GetComponents<UITagTrigger>()) trigger->OnResetToggle();
}

void UITagGroup::OnStart() {
    if (Toggles.empty()) Log::Error(Name() + " UITagGroup is empty.");
    for (int32_t index = 0; index < std::ssize(Toggles); ++index) {
        // Each handler keeps the index it was given here, so reordering `Toggles` later would make
        // a click select another tab.
        Toggles[index]->GetComponent<Button>()->clicked += [self = Ref(this), index] { self->OnTriggerToggle(index); };
    }
}

void UITagGroup::SetStartToggle(int32_t index) {
    tagIndex = index;
    At(Toggles, index)->TriggerToggle();
}

void UITagGroup::OnTriggerToggle(int32_t index) {
    if (IsLock || index == tagIndex) return;
    // Stored before the callback runs, so a repeated call for this tab from inside it returns at
    // once.
    tagIndex = index;
    if (OnTagChange) OnTagChange(index);
    for (int32_t i = 0; i < std::ssize(Toggles); ++i)
        i == index ? Toggles[i]->TriggerToggle() : Toggles[i]->ResetToggle();
}

}  // namespace VelKit
