#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace Halmora {

/// A component that gets its call of the frame from `ManualUpdateManager`, while it is enabled.
class ManualUpdateBehaviour : public Platform::Component {
public:
    virtual void ManualUpdate() = 0;

    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;
};

/// Calls the registered behaviours once a frame, the newest first. It lives on a persistent object of its own name,
/// from the first registration to the fishing game's tear-down.
class ManualUpdateManager : public Platform::Component {
public:
    /// The live manager, if there is one.
    static Platform::Ref<ManualUpdateManager> instance();

    /// A behaviour that is added twice is called twice.
    static void Add(Platform::Ref<ManualUpdateBehaviour> behave);
    static void Remove(const Platform::Ref<ManualUpdateBehaviour>& behave);

    void OnCreate() override;
    void OnUpdate() override;

protected:
    void DropReferences() override;

private:
    std::vector<Platform::Ref<ManualUpdateBehaviour>> mUpdateList;
    size_t waiting = 0;  ///< During an update: how many entries at the front are still to be called.
};

}  // namespace Halmora
