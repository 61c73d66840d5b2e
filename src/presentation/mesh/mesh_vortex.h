#pragma once

#include "presentation/mesh/mesh_effects_base.h"

namespace MeshFx::Effects {

/// Draws the mesh into a spinning centre, the faster the closer it gets.
class MeshVortex : public MeshEffectsBase {
public:
    float Gravitation = 1;
    float CentripetalForce = 1;  ///< Degrees in each frame, at a distance of 1.
    Platform::Vec3 CentripetalDirection{0, 90, 0};
    Platform::Vec3 Center;  ///< In the world.
    float Radius = 0.5f;    ///< What is this close stays still.

    void OnCreate() override;
    void OnDestroy() override { Platform::Destroy(_centerArea); }

protected:
    void OnBeginEffect(MeshData& meshData) override;
    void OnUpdateEffect(MeshData& meshData) override;
    void OnEndEffect(MeshData&) override { _centerArea->SetActive(false); }

private:
    Platform::Vec3 _realCenter;
    Platform::Ref<Platform::SceneObject> _centerArea;
    Platform::Quat _centerAreaForce;
};

}  // namespace MeshFx::Effects
