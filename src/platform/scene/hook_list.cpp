/*
 * Keeps one list of components for each listed frame hook and calls the hooks from it.
 * RefileListed adds and removes components as their state changes, RunStarts and Run go through a
 * list, and CloseGaps packs it afterwards. A removal only leaves a null behind, so the indices of
 * a pass in progress stay good.
 */
#include "platform/scene/hook_list.h"

#include "platform/core/lasting.h"

namespace Platform {

HookList& HookList::Of(Component::Hook hook) {
    static Lasting<std::array<HookList, Component::kListedHooks>> lists;
    return (*lists)[hook];
}

void HookList::RefileListed(Component& component) {
    const bool awaitsStart = component.Has(Component::kStart) && !component.isStarted;
    for (const auto hook : {Component::kStart, Component::kFixedStep, Component::kUpdate, Component::kLateUpdate}) {
        // A component that still awaits its start is on the start list alone, so the other passes
        // skip it until RunStarts gets to it.
        const bool belongs = component.isRunning && component.Has(hook) && (hook == Component::kStart) == awaitsStart;
        // A slot is the index plus one, and 0 means not listed: slot 1 is cleared through index 0.
        uint32_t& slot = component.slots[hook];
        if (belongs == (slot != 0)) continue;

        HookList& list = Of(hook);
        if (belongs) {
            list.components.push_back(&component);
            slot = static_cast<uint32_t>(list.components.size());
        } else {
            list.components[std::exchange(slot, 0) - 1] = nullptr;
            list.hasGaps = true;
        }
    }
}

void HookList::RunStarts() {
    HookList& list = Of(Component::kStart);
    // What a start hook makes is started in the same pass.
    for (size_t index = 0; index < list.components.size(); ++index) {
        if (const Ref<Component> component = list.components[index]) {
            // Set before the refiling, which then moves the component to its other lists, and
            // before the call, so a start that throws is not repeated.
            component->isStarted = true;
            Refile(*component);
            Guard("a start hook", [&] { component->OnStart(); });
        }
    }
    list.CloseGaps(Component::kStart);
}

void HookList::RunFixedSteps() { Run(Component::kFixedStep, &Component::OnFixedStep, "a fixed-step hook"); }
void HookList::RunUpdates() { Run(Component::kUpdate, &Component::OnUpdate, "an update hook"); }
void HookList::RunLateUpdates() { Run(Component::kLateUpdate, &Component::OnLateUpdate, "a late-update hook"); }

void HookList::Run(Component::Hook hook, void (Component::*call)(), std::string_view doing) {
    HookList& list = Of(hook);
    // The count is taken once, so what a hook adds waits for the next pass.
    for (size_t index = 0, count = list.components.size(); index < count; ++index) {
        if (const Ref<Component> component = list.components[index]) Guard(doing, [&] { (component.Get()->*call)(); });
    }
    list.CloseGaps(hook);
}

void HookList::CloseGaps(Component::Hook hook) {
    if (!std::exchange(hasGaps, false)) return;
    std::erase(components, nullptr);
    uint32_t slot = 0;
    // When A, null, C is packed, the slot of C falls from 3 to 2.
    for (Component* component : components) component->slots[hook] = ++slot;
}

}  // namespace Platform
