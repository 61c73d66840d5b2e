#pragma once

#include <vector>

#include "fishing/vocabulary.h"
#include "platform/animation/model/skinned_mesh_renderer.h"

// Both follow the stored setting "quality_level": 0 is low, 1 (the default) middle and 2 high, and any other changes
// nothing. They apply it when they start, and on "SET_GRAPHIC_QUALITY".
namespace Fish {

/// Leaves out the costlier parts of an effect. It listens also while it is inactive.
class EffectLevelController : public Component {
public:
    void OnCreate() override;
    void OnStart() override { Apply({}); }
    void OnDestroy() override;

    Ref<SceneObject> effectLevel_1;  ///< Never switched.
    Ref<SceneObject> effectLevel_2;  ///< From the middle level on.
    Ref<SceneObject> effectLevel_3;  ///< At the high level.

private:
    void Apply(Args);
};

/// Puts the level's materials in place of a model's first ones.
class MaterialLevelController : public Component {
public:
    using Materials = std::vector<Ref<Platform::Material>>;

    void OnEnable() override;
    void OnStart() override { Apply({}); }
    void OnDisable() override;

    Ref<Platform::SkinnedMeshRenderer> renderer;
    Materials materials_low;
    Materials materials_middle;
    Materials materials_high;

private:
    void Apply(Args);
};

}  // namespace Fish
