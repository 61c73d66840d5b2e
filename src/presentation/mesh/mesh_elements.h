#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace MeshFx::Effects {

class Triangle;

/// The base of the pieces that a mesh is taken apart into.
struct MeshElement {};

/// The mesh's vertices that lie in one place, as one. It has the normal and texture coordinate of the first of them.
struct Vertex : MeshElement {
    Platform::Vec3 Position;
    Platform::Vec3 Normal;
    Platform::Vec2 UV;
    std::vector<Triangle*> Triangles;  ///< Those linked to it, each once, in the order they were linked.
    std::vector<uint32_t> Indexs;
};

/// It is linked to its vertices when it is made, and unlinked at the latest when it goes.
class Triangle : public MeshElement {
public:
    Triangle(std::shared_ptr<Vertex> vertex1, std::shared_ptr<Vertex> vertex2, std::shared_ptr<Vertex> vertex3,
             uint32_t index1, uint32_t index2, uint32_t index3, size_t submesh = 0);
    Triangle(const Triangle&) = delete;
    ~Triangle() { BrokenLinkVertex(); }

    /// Halfway from the third corner to the middle of the opposite side, which is not the centroid.
    Platform::Vec3 Center() const {
        return ((Vertex1->Position + Vertex2->Position) * 0.5f + Vertex3->Position) * 0.5f;
    }
    Platform::Vec3 Normal() const { return Platform::Normalized(Vertex1->Normal + Vertex2->Normal + Vertex3->Normal); }
    std::array<Vertex*, 3> Corners() const { return {Vertex1.get(), Vertex2.get(), Vertex3.get()}; }

    void LinkVertex();
    void BrokenLinkVertex();

    const std::shared_ptr<Vertex> Vertex1, Vertex2, Vertex3;
    const uint32_t Vertex1Index, Vertex2Index, Vertex3Index;
    const size_t submesh;
};

}  // namespace MeshFx::Effects
