#pragma once

#include "presentation/mesh/mesh_effects_base.h"

namespace MeshFx::Effects {

/// The coordinate that a wave runs along. Along y it moves x; along the others, y.
enum class WaveDirection { X, Y, Z };

/// Runs a sine wave through the shape that the mesh had when it was first played.
class MeshWave : public MeshEffectsBase {
public:
    WaveDirection Direction = WaveDirection::Y;  ///< This and `IsFlat` are read at each start.
    bool IsFlat = false;                         ///< The wave replaces the coordinate that it moves.
    float WavePower = 1;
    float WaveSpeed = 1;  ///< Radians in a second.

    /// Advances the phase by one frame.
    void UpdateWeight();

protected:
    void OnBeginEffect(MeshData& meshData) override;
    void OnUpdateEffect(MeshData& meshData) override;
    void OnEndEffect(MeshData&) override {}

private:
    struct Form {
        int along;
        int moved;
        bool isFlat;
    };

    std::optional<Form> form;
    float _weight = 0;
    std::vector<Platform::Vec3> _positions;
};

}  // namespace MeshFx::Effects
