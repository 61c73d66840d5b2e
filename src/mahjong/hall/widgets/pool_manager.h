#pragma once

#include <deque>
#include <map>

#include "framework/core/component_singleton.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// Named pools of inactive objects, which survive scene loads.
class PoolManager : public VelKit::ComponentSingleton<PoolManager> {
public:
    /// Does nothing when the pool exists. The other two call it themselves.
    void CreatePool(const std::string& name);
    void PushObj(const Ref<SceneObject>& object, const std::string& name);
    /// The oldest object, inactive and still below its pool; or a clone of the sample when there is none.
    Ref<SceneObject> GetObj(const std::string& name, const Ref<SceneObject>& sample);

private:
    struct Pool {
        Ref<SceneObject> node;
        std::deque<Ref<SceneObject>> objects;
    };

    std::map<std::string, Pool> pools;
    Ref<SceneObject> rootPool;
};

}  // namespace Halmora
