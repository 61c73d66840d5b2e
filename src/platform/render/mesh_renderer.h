#pragma once

#include "platform/render/renderer.h"

namespace Platform {

/// Holds the mesh that the mesh renderer beside it draws.
class MeshHolder : public Component {
public:
    /// A mesh of this holder alone: the first call puts a copy, or an empty mesh, in place of the shared one.
    const Ref<Mesh>& OwnMesh();
    void SetOwnMesh(Ref<Mesh> mesh) { sharedMesh = owned = std::move(mesh); }

    Ref<Mesh> sharedMesh;

protected:
    void DropReferences() override;

private:
    Ref<Mesh> owned;
};

class MeshRenderer : public Renderer {
public:
    /// The mesh of the object's `MeshHolder`, if it has both.
    Ref<Mesh> GetMesh();

    Bounds WorldBounds() override;
    int SubmeshCount() override;

protected:
    Mat4 Geometry(Draw& draw, Camera* camera) override;
};

}  // namespace Platform
