#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Platform {

/// The running components that have one frame hook, in the order they were enabled. A hook may add and remove any.
class HookList {
public:
    /// Puts the component on the lists that its state calls for, and takes it off the others. Most classes have no
    /// frame hook, so that is settled here, without a call.
    static void Refile(Component& component) {
        if (component.blueprint->hooks % (1 << Component::kListedHooks) != 0) RefileListed(component);
    }

    static void RunStarts();
    static void RunFixedSteps();
    static void RunUpdates();
    static void RunLateUpdates();

private:
    static void RefileListed(Component& component);
    static HookList& Of(Component::Hook hook);
    static void Run(Component::Hook hook, void (Component::*call)(), std::string_view doing);

    void CloseGaps(Component::Hook hook);

    std::vector<Component*> components;  ///< Null where one was removed.
    bool hasGaps = false;
};

}  // namespace Platform
