#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gpu_object.h"
#include "platform/render/graphics_asset.h"

namespace Platform {

enum class Topology { Triangles, Lines };

/// Vertices and indices. An attribute is either empty or as long as `positions`; absent colours are white. A triangle
/// faces the viewer who sees its corners clockwise.
struct MeshData {
    /// Empties everything, and keeps the memory for the next build.
    void Clear();

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Color> colors;
    std::vector<Vec2> uv;
    std::vector<Vec4> uv1;
    std::vector<Vec4> uv2;
    std::vector<Vec4> uv3;
    std::vector<std::vector<uint32_t>> submeshes{1};  ///< The indices of each; there is one, empty, to begin with.
    Topology topology = Topology::Triangles;
};

/// Geometry to draw. It is uploaded when it is first drawn after a change, so it may be rebuilt every frame.
class Mesh : public GraphicsAsset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : data(std::move(data)) {}

    /// A shared unit square in the XY plane that faces -Z, and a shared unit cube, both about the origin.
    static const Ref<Mesh>& Quad();
    static const Ref<Mesh>& Cube();

    /// A mesh of its own positions and normals, drawn with the indices and every other attribute of `base`, which it
    /// shares in memory and in the driver: the poses of one model differ only in where their vertices lie. Its own
    /// data has no indices, and an attribute that it leaves empty is the base's.
    static Ref<Mesh> PoseOf(const Ref<Mesh>& base);

    /// Keeps the base of a pose.
    Ref<Mesh> Copy() const;

    const MeshData& Data() const { return data; }
    /// Marks the mesh as changed. Call it again for each later change; do not keep the reference.
    MeshData& Edit();

    int VertexCount() const { return static_cast<int>(data.positions.size()); }
    int SubmeshCount() const { return static_cast<int>(Submeshes().size()); }
    /// The indices of each sub-mesh, which a pose takes from its base.
    const std::vector<std::vector<uint32_t>>& Submeshes() const { return base ? base->data.submeshes : data.submeshes; }

    /// The box around all positions. It follows every change.
    const Bounds& GetBounds() const;
    Bounds SubmeshBounds(int submesh) const;

    /// Gives each vertex the area-weighted mean normal of its triangles.
    void RecalculateNormals();

    /// Draws a sub-mesh with the program and state in effect; for `Gpu`. Throws when an index or a length is wrong.
    void Issue(int submesh);

    /// Whether the driver holds the mesh as it is, and a pose the buffers of its base as they are.
    bool IsUploaded() const;
    /// Hands a pose's positions and normals to the driver now, and keeps no copy of its own: a pose that moves every
    /// frame is made again from its bones, so each fish need not hold one. Its owner uploads again whenever
    /// `IsUploaded` turns false. The context must be open.
    void UploadPose(const MeshData& moved);

protected:
    void EndLife() override;

private:
    void Upload(const MeshData& from);

    MeshData data;
    Ref<Mesh> base;
    mutable std::optional<Bounds> bounds;
    GpuObject layout{GpuObject::Kind::VertexArray};
    GpuObject vertices{GpuObject::Kind::Buffer};
    GpuObject indices{GpuObject::Kind::Buffer};
    std::vector<size_t> submeshOffsets;
    std::array<std::optional<size_t>, 8> attributeOffsets;  ///< In `vertices`, by location; none for an absent one.
    size_t storedVertexBytes = 0;
    int uploads = 0;
    int baseUploads = 0;  ///< The base's count when this pose last pointed at its buffers.
    bool hasColors = false;
    bool isStale = true;
};

}  // namespace Platform
