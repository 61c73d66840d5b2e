#pragma once

#include <memory>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/ui/graphic.h"

namespace VelKit {

/// A weight for each corner. At 1 the corner lies half the rectangle's shorter side from the pivot.
struct PolygonImageEdge {
    int32_t EdgeCount() const { return static_cast<int32_t>(m_Weights.size()); }

    std::vector<float> m_Weights;
};

/// A fan about the pivot, as in a radar chart: the first corner points up, and the others follow counter-clockwise.
/// With fewer than three weights it is the plain rectangle.
class PolygonImage : public Platform::Graphic {
public:
    void SetTexture(Ref<Platform::Texture> value) { Change(m_Texture, std::move(value)); }
    Ref<Platform::Texture> MainTexture() const override { return m_Texture ? m_Texture : Graphic::MainTexture(); }

    /// The shape shows at the next rebuild, which this does not ask for.
    void SetPolygonValue(std::shared_ptr<PolygonImageEdge> edge) { edgeWeights = std::move(edge); }
    /// The shape shows at once.
    void SetPolygonList(std::vector<float> weights);

    Ref<Platform::Texture> m_Texture;
    std::shared_ptr<PolygonImageEdge> edgeWeights;

protected:
    void OnCreate() override;
    void PopulateMesh(Platform::MeshBuilder& mesh) override;
};

}  // namespace VelKit
