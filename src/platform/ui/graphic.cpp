/*
 * Keeps the look of a drawn UI object and rebuilds its mesh only when something it was built from
 * has changed. Setters just raise a flag or the revision; the work waits for Refresh, which
 * compares the flag, the scale and the texture revision with those of the last build. Enabling,
 * disabling and maskability invalidate the draw list instead.
 */
#include "platform/ui/graphic.h"

#include "platform/core/lasting.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/mesh_modifier.h"
#include "platform/ui/text/glyph_atlas.h"

namespace Platform {

void Graphic::SetColor(Color value) {
    if (std::exchange(color, value) != value) SetVerticesDirty();
}

void Graphic::SetTint(Color value) {
    if (std::exchange(tint, value) != value) ++revision;
}

Ref<Material> Graphic::GetMaterial() const {
    static Lasting<Ref<Material>> plain(Material::Builtin(BuiltinShader::kUi));
    return material ? material : *plain;
}

void Graphic::SetMaterial(Ref<Material> value) {
    material = std::move(value);
    SetMaterialDirty();
}

Ref<Texture> Graphic::MainTexture() const {
    const Ref<Texture> texture = material ? material->MainTexture() : nullptr;
    return texture ? texture : Ref<Texture>(PixelTexture::White());
}

void Graphic::SetMaskable(bool value) {
    if (std::exchange(maskable, value) != value) DrawList::Invalidate();
}

Ref<Canvas> Graphic::GetCanvas() const { return Canvas::Above(Node()); }

void Graphic::SetVerticesDirty() { isMeshDirty = true; }

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) Layout::MarkDirty(GetRectTransform());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

// One sum can stand for both counters as long as neither goes down: a change in either then alters
// it.
int Graphic::TextureRevision() { return Sprite::BindingRevision() + GlyphAtlas::Revision(); }

const MeshBuilder& Graphic::GetMesh() {
    const Ref<Canvas> canvas = GetCanvas();
    Refresh(canvas ? canvas->ScaleFactor() : 1, TextureRevision());
    return built;
}

void Graphic::Refresh(float scale, int textures) {
    if (!isMeshDirty && pixelsPerUnit == scale && textureRevision == textures) return;
    // Cleared before the build, so that a call to SetVerticesDirty during PopulateMesh sticks and
    // leads to another build.
    isMeshDirty = false;
    pixelsPerUnit = scale;
    textureRevision = textures;
    ++revision;

    built.Clear();
    const Vec2 size = GetRectTransform()->Size();
    if (size.x < 0 || size.y < 0) return;
    Guard("building a mesh", [&] {
        PopulateMesh(built);
        for (const Ref<MeshModifier>& modifier : Node()->GetComponents<MeshModifier>()) {
            if (modifier && modifier->IsEnabled()) modifier->ModifyMesh(built);
        }
    });
}

void Graphic::PopulateMesh(MeshBuilder& mesh) { mesh.AddQuad(GetRectTransform()->GetRect(), color); }

void Graphic::ResizeTo(Vec2 size) {
    const Ref<RectTransform> rect = GetRectTransform();
    // The pivot's place between the anchors: anchors 0 and 1 with pivot 0.5 meet at 0.5. Once both
    // are equal, the size delta is the whole size.
    const Vec2 anchor = rect->AnchorMin() + (rect->AnchorMax() - rect->AnchorMin()) * rect->Pivot();
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
}

void Graphic::OnEnable() {
    DrawList::Invalidate();
    SetAllDirty();
}

void Graphic::OnDisable() {
    DrawList::Invalidate();
    // Marked directly, because SetLayoutDirty does nothing for a graphic that no longer counts as
    // active.
    Layout::MarkDirty(GetComponent<RectTransform>());
}

}  // namespace Platform
