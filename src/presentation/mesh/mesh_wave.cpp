/*
 * Displaces vertices by a sine of one coordinate, computed from stored rest positions so that the
 * offsets do not add up over the frames.
 */
#include "presentation/mesh/mesh_wave.h"

#include "platform/core/clock.h"

namespace MeshFx::Effects {

using namespace Platform;

// The update after the phase reaches 2 pi sets it to 0 and drops the remainder.
void MeshWave::UpdateWeight() { _weight = _weight < 2 * kPi ? _weight + Clock::DeltaTime() * WaveSpeed : 0; }

void MeshWave::OnBeginEffect(MeshData& meshData) {
    if (Direction >= WaveDirection::X && Direction <= WaveDirection::Z) {
        // X gives {0, 1}, Y {1, 0} and Z {2, 1}.
        form = {static_cast<int>(Direction), Direction == WaveDirection::Y ? 0 : 1, IsFlat};
    }
    // A later start could otherwise store a displaced shape as the rest.
    if (!_positions.empty()) return;
    for (const std::shared_ptr<Vertex>& vertex : meshData.Vertices) _positions.push_back(vertex->Position);
}

void MeshWave::OnUpdateEffect(MeshData& meshData) {
    UpdateWeight();
    if (!form) return;
    for (size_t index = 0; index < _positions.size(); ++index) {
        Vec3 position = _positions[index];
        const float wave = WavePower * std::sin(position[form->along] + _weight);
        position[form->moved] = form->isFlat ? wave : position[form->moved] + wave;
        meshData.Vertices[index]->Position = position;
    }
}

}  // namespace MeshFx::Effects
