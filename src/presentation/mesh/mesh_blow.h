#pragma once

#include "presentation/mesh/mesh_effects_base.h"

namespace MeshFx::Effects {

/// Flutters the side of the mesh that faces against the wind, as the two were when it was first played.
class MeshBlow : public MeshEffectsBase {
public:
    float WindPower = 1;
    float WindPowerMinRate = 0;
    float WindPowerMaxRate = 1;

    Platform::Vec3 BlowsDirection() const { return _blowsDirection; }
    void SetBlowsDirection(Platform::Vec3 value) { _blowsDirection = Platform::Normalized(value); }

protected:
    void OnBeginEffect(MeshData& meshData) override;
    void OnUpdateEffect(MeshData& meshData) override;
    void OnEndEffect(MeshData&) override {}

private:
    Platform::Vec3 _blowsDirection{0, 0, -1};
    std::vector<float> _dots;
    std::vector<Platform::Vec3> _positions;
};

}  // namespace MeshFx::Effects
