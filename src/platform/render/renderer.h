#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/gpu.h"

namespace Platform {

/// Draws one mesh with a material for each sub-mesh; materials beyond the last sub-mesh draw that one again. A kind of
/// renderer says what the mesh is, by `Geometry`, and where it is, by `WorldBounds`.
class Renderer : public Drawable {
public:
    /// The materials as they are, which other renderers may use too.
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> shared) { materials = std::move(shared); }
    Ref<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterial(Ref<Material> shared);

    /// Materials of this renderer alone: the first call puts copies in place of the shared ones.
    const std::vector<Ref<Material>>& OwnMaterials();
    Ref<Material> OwnMaterial();
    /// Takes materials as its own, without copying them.
    void SetOwnMaterials(std::vector<Ref<Material>> own);
    void SetOwnMaterial(Ref<Material> own);

    /// Values that override the materials' for this renderer, or for one of its slots. A slot's block that is not empty
    /// replaces the renderer's.
    const PropertyBlock& GetPropertyBlock(int slot = kEverySlot) const;
    void SetPropertyBlock(const PropertyBlock& block, int slot = kEverySlot);

    virtual Bounds WorldBounds() = 0;
    virtual int SubmeshCount() { return 1; }

    /// Whether a camera has seen it in this frame or the last.
    bool IsVisible() const;

    /// Draws a sub-mesh at once with another material, as a command buffer does.
    void DrawWith(const Ref<Material>& material, int submesh, int pass, Camera* camera);

    void Enqueue(DrawQueue& queue) override;
    void DrawPart(int part, Camera* camera) override;

    static constexpr int kEverySlot = -1;

protected:
    /// Sets the draw's mesh, and its texture and tint if it has them, and returns the mesh's local-to-world matrix. It
    /// is called for each part of each camera, so work that depends on neither is best kept. `camera` may be null.
    virtual Mat4 Geometry(Draw& draw, Camera* camera) = 0;

    void DropReferences() override;

private:
    friend void DescribeRenderers();

    void MakeOwn(Ref<Material>& material);
    void Submit(Draw& draw, int slot, Camera* camera);

    std::vector<Ref<Material>> materials;
    std::vector<Ref<Material>> owned;
    std::vector<PropertyBlock> blocks;  ///< The renderer's, then one for each slot.
    int64_t frameSeen = -2;
};

}  // namespace Platform
