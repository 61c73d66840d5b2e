#pragma once

#include <vector>

#include "fishing/vocabulary.h"

namespace Fish {

/// Stands in a scene or a template for an object of the rules module, whose classes content cannot name itself.
///
///     "HotUpdateBehaviour": {"ClassName": "HotGame.LoginScene", "CacheObjects": ["status", "enter"]}
class HotUpdateBehaviour : public Component {
public:
    std::string ClassName;  ///< While it is empty, the component is inert.
    std::vector<Ref<SceneObject>> CacheObjects;
    std::string CacheParam;

    void OnCreate() override { AwakeBehaviour(ClassName); }
    void OnDestroy() override;

    /// Asks the module for the object, once. While the module is not valid, that is logged as an error.
    void AwakeBehaviour(std::string className);

    /// What is not there is logged as a warning, and gives an empty handle.
    Ref<SceneObject> GetCacheObject(std::string_view name) const;
    Ref<SceneObject> GetCacheObject(int32_t index) const;

private:
    bool isBacked = false;
};

}  // namespace Fish
