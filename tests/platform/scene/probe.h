#pragma once

#include <string>

#include "platform/scene/scene.h"

namespace Platform {

/// Writes each of its hooks into one shared journal, then does what the test asks.
struct Probe : Component {
    static inline std::string journal;
    static std::string TakeJournal() { return std::exchange(journal, {}); }

    static Ref<Probe> On(const std::string& name, const Ref<SceneObject>& parent = {}) {
        return SceneObject::Create(name, parent)->AddComponent<Probe>();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(std::string_view hook) {
        journal += fmt::format("{}{}.{}", journal.empty() ? "" : " ", Name(), hook);
        if (hook == trigger) action();
    }

    std::string trigger;
    Callback action;
};

}  // namespace Platform
