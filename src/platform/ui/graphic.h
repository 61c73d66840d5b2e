#pragma once

#include <cstdint>

#include "platform/render/material.h"
#include "platform/ui/mesh_builder.h"
#include "platform/ui/ui_component.h"

namespace Platform {

class Canvas;

/// Something that a canvas draws, one to an object: by itself, a rectangle of one colour.
///
/// A subclass overrides `PopulateMesh` and calls `SetVerticesDirty` when the shape has changed. The mesh is built when
/// it is next needed, and then passes through the enabled `MeshModifier`s of the object, in their order.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// Multiplies the finished mesh without rebuilding it. Widgets show their state with it.
    Color Tint() const { return tint; }
    void SetTint(Color value);

    /// The material that was set, which is never copied, or else the one that all plain graphics share.
    Ref<Material> GetMaterial() const;
    /// Empty unless one was set.
    const Ref<Material>& CustomMaterial() const { return material; }
    void SetMaterial(Ref<Material> value);

    /// What the shader samples as "_MainTex": here the material's texture, or else plain white.
    virtual Ref<Texture> MainTexture() const;

    bool IsMaskable() const { return maskable; }
    void SetMaskable(bool value);

    /// The nearest canvas at or above the object, or none.
    Ref<Canvas> GetCanvas() const;

    /// Asked for a screen point that lies inside the rectangle. The camera is empty on an overlay.
    virtual bool AcceptsRaycast(Vec2 /*screenPoint*/, const Ref<Camera>& /*camera*/) { return true; }

    /// Gives the rectangle the size of the picture, if there is one.
    virtual void SetNativeSize() {}

    virtual void SetVerticesDirty();
    /// The material or the main texture is another one. A change of the material's values needs no call.
    void SetMaterialDirty() { ++revision; }
    void SetLayoutDirty();
    void SetAllDirty();

    /// The finished mesh, built now if it is out of date. Valid until the next rebuild.
    const MeshBuilder& GetMesh();

    /// Grows when glyphs or sprites move within or between textures, which outdates every mesh.
    static int TextureRevision();

    void OnRectChanged() override { SetVerticesDirty(); }

    bool raycastTarget = true;

protected:
    /// Fills the mesh, which is empty.
    virtual void PopulateMesh(MeshBuilder& mesh);

    /// Whether the canvas nudges the object's origin onto a whole pixel, as keeps text sharp.
    virtual bool SnapsToPixels() const { return false; }

    /// The scale factor of the canvas that the mesh is being built for.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// Takes a size that no longer depends on the parent's.
    void ResizeTo(Vec2 size);

    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;
    void OnSettingChanged() override { SetAllDirty(); }

private:
    friend void DescribeGraphics();
    friend class CanvasBatch;

    /// Builds the mesh if it is dirty, or was built under other conditions.
    void Refresh(float scale, int textures);

    Color color{1, 1, 1, 1};
    Color tint{1, 1, 1, 1};
    Ref<Material> material;
    bool maskable = true;

    MeshBuilder built;
    float pixelsPerUnit = 1;
    int textureRevision = 0;
    bool isMeshDirty = true;
    uint32_t revision = 0;  ///< Grows with every change that shows.
};

}  // namespace Platform
