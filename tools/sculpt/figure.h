#pragma once

#include "platform/animation/model/skinned_mesh.h"
#include "sculpt/recipe.h"

namespace Sculpt {

/// At rest a bone is not turned.
struct Bone {
    std::string name;
    int parent = -1;
    Vec3 position;  ///< In the figure's space.
    Vec3 swing;     ///< How far it turns about each axis in a stroke, in degrees.
    float lag = 0;  ///< Behind the first bone, in strokes.
};

/// A recipe made into vertices and bones.
struct Figure {
    explicit Figure(const Recipe& recipe);

    /// Its first submesh is the surface, its second the outline: the same vertices on a coarser grid, for what
    /// only needs the shape, such as a shadow.
    Platform::MeshData mesh;
    std::vector<Platform::BoneWeights> weights;
    std::vector<Bone> bones;  ///< Parents first; none for a rigid figure.

private:
    struct Surface;

    void AddSpine();
    void AddBody(const Body& body, const Mat4& placement);
    void AddEyes(const Body& body, const Mat4& placement);
    void AddSpikes(const Body& body, const Mat4& placement);
    void AddFin(const Fin& fin, const Mat4& placement, float side);
    void AddSurface(const Part& part, const Mat4& placement, const Surface& surface);
    /// Over the grid of vertices from `base` on, which the surface has just added.
    void AddOutline(glm::ivec2 grid, uint32_t base, bool isFacing);
    Platform::BoneWeights SpineWeights(float x) const;

    std::optional<Spine> spine;
};

}  // namespace Sculpt
