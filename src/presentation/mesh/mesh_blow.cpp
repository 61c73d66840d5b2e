/*
 * Shifts vertices along the wind axis by a random amount each frame, using the positions and
 * normals saved at the first play.
 */
#include "presentation/mesh/mesh_blow.h"

#include "platform/core/random.h"

namespace MeshFx::Effects {

using namespace Platform;

void MeshBlow::OnBeginEffect(MeshData& meshData) {
    if (!_positions.empty()) return;
    for (const std::shared_ptr<Vertex>& vertex : meshData.Vertices) {
        _dots.push_back(glm::dot(vertex->Normal, _blowsDirection));
        _positions.push_back(vertex->Position);
    }
}

void MeshBlow::OnUpdateEffect(MeshData& meshData) {
    for (size_t index = 0; index < _positions.size(); ++index) {
        if (_dots[index] > 0) continue;
        const float gust = Random::Range(WindPowerMinRate, WindPowerMaxRate);
        // With a dot of -1, WindPower 1 and a gust of 0.5, the offset is -0.5 times the direction.
        // It starts from the saved position, so offsets do not add up over the frames.
        meshData.Vertices[index]->Position = _positions[index] + _blowsDirection * WindPower * _dots[index] * gust;
    }
}

}  // namespace MeshFx::Effects
