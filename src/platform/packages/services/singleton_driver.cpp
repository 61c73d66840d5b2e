#include "platform/packages/services/singleton_driver.h"

#include <map>

#include "platform/scene/scene_object.h"

namespace Platform {

class SingletonDriver::Host : public Component {
public:
    std::multimap<int, Ref<DrivenSingleton>, std::greater<>> singletons;
    Chain<> updates;

    void OnUpdate() override { updates.CallGuarded("a singleton's update"); }

    void OnDestroy() override {
        updates.Clear();
        for (const auto& entry : std::exchange(singletons, {})) {
            Guard("a singleton's destruction", [&] { entry.second->OnDestroy(); });
            DestroyNow(entry.second);
        }
    }

    void Add(const Ref<DrivenSingleton>& added, int priority) {
        singletons.emplace(priority, added);
        updates.Clear();
        for (const auto& entry : singletons) {
            updates += [singleton = entry.second] {
                if (singleton) singleton->OnUpdate();
            };
        }
    }
};

void SingletonDriver::Initialize() {
    if (host) return;
    const Ref<SceneObject> node = SceneObject::Create(objectName);
    node->MakePersistent();
    host = node->AddComponent<Host>();
}

SingletonDriver::Host& SingletonDriver::RequireHost() const {
    if (!host) throw StateError("The driver {} is not initialised", objectName);
    return *host;
}

void SingletonDriver::Add(const Ref<DrivenSingleton>& singleton, int priority) {
    const DrivenSingleton& added = *singleton;
    if (Find(typeid(added))) throw StateError("The driver {} has such a singleton already", objectName);
    RequireHost().Add(singleton, priority);
}

Ref<DrivenSingleton> SingletonDriver::Find(const std::type_info& type) const {
    if (!host) return nullptr;
    for (const auto& entry : host->singletons) {
        const DrivenSingleton& singleton = *entry.second;
        if (typeid(singleton) == type) return entry.second;
    }
    return nullptr;
}

RoutineHandle SingletonDriver::StartRoutine(Routine routine) { return RequireHost().StartRoutine(std::move(routine)); }

void SingletonDriver::Destroy() {
    if (const Ref<Host> ended = std::exchange(host, nullptr)) DestroyNow(ended->Node());
}

}  // namespace Platform
