/*
 * Finds a mask among the parents, turns its rectangle into a minimum and a maximum corner, and
 * writes these into the materials or the property block that a component draws with. The
 * components differ in the masks they accept, in whose materials they write to and in whether they
 * switch to the clipping shader. `FindMask` has to succeed before `m_rectTrans` is used, as it is
 * null otherwise.
 */
#include "framework/ui/clipping/clips.h"

#include "framework/core/util.h"
#include "platform/animation/particles/particle_renderer.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/core/lasting.h"
#include "platform/packages/resources.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"

namespace VelKit {

using namespace Platform;

namespace {

struct Limits {
    Vec2 min, max;

    void WriteTo(PropertyBlock& block) const {
        block.SetFloat("_MinX", min.x);
        block.SetFloat("_MinY", min.y);
        block.SetFloat("_MaxX", max.x);
        block.SetFloat("_MaxY", max.y);
    }
};

Limits InWorld(const RectTransform& mask) {
    const auto corners = mask.WorldCorners();
    // Two opposite corners stand for the whole rectangle, which fits a mask whose edges follow the
    // world axes. Corners (-2, -1) and (2, 1) give `_MinX` -2 and `_MaxX` 2.
    return {corners[0], corners[2]};
}

/// Leaves out the mask's own rotation and scale.
Limits InSpaceOf(const SceneObject& base, const RectTransform& mask) {
    // The rectangle is relative to the pivot, so the pivot is moved into the base's space and
    // added. A pivot at (100, 50) with a rectangle from (-40, -20) to (40, 20) gives (60, 30) to
    // (140, 70).
    const Vec2 pivot = base.ToLocal(mask.Node()->Position());
    return {pivot + mask.GetRect().Min(), pivot + mask.GetRect().Max()};
}

/// A shader is found by name only while something holds it, and no material names the built-in shaders' variants.
void HoldBuiltinVariants() {
    static Lasting<std::vector<Ref<Shader>>> held(Resources::LoadAll<Shader>("Shaders/Clipping"));
}

std::string ShaderNameOf(const Material& material) { return material.GetShader() ? material.GetShader()->name : ""; }

void UseClippingVariant(Material& material) {
    HoldBuiltinVariants();
    // "Glow" becomes "Glow 2". A second update then looks for "Glow 2 2" and, finding none, leaves
    // the shader as it is.
    if (const Ref<Shader> variant = Shader::Find(ShaderNameOf(material) + " 2")) material.SetShader(variant);
}

/// Returns the materials that it wrote to.
template <class Kind>
std::vector<Ref<Material>> ClipRenderers(const SceneObject& root, Limits limits) {
    std::vector<Ref<Material>> materials;
    for (const Ref<Kind>& renderer : root.GetComponentsInChildren<Kind>(true)) {
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            if (!material) continue;
            UseClippingVariant(*material);
            limits.WriteTo(*material);
            materials.push_back(material);
        }
    }
    return materials;
}

}  // namespace

bool Clip::FindMask(Search search) {
    // A `Mask` at any height wins over a nearer `RectMask`, which is looked for only when there is
    // no `Mask`. A failed search clears `m_rectTrans`, so no earlier mask lingers.
    Ref<UiComponent> mask = GetComponentInParent<Mask>(true);
    if (!mask && search == Search::MaskOrRectMask) mask = GetComponentInParent<RectMask>(true);
    m_rectTrans = mask ? mask->GetRectTransform() : nullptr;
    return static_cast<bool>(mask);
}

void MeshClip::UpdateClip() {
    if (!FindMask(Search::MaskOnly)) return;
    const Ref<Material> material = GetComponent<MeshRenderer>()->OwnMaterial();
    // A name that ends in 2 counts as switched already, which spares later updates the search by
    // name.
    if (!ShaderNameOf(*material).ends_with('2')) UseClippingVariant(*material);
    InWorld(*m_rectTrans).WriteTo(*material);
}

void MeshClipWithBlock::UpdateClip() {
    if (!FindMask(Search::MaskOnly)) return;
    const auto renderer = GetComponent<MeshRenderer>();
    PropertyBlock& block = Util::PropertyBlock();
    // Starts from what the renderer has now, so that its other properties survive when the block
    // is set again.
    block = renderer->GetPropertyBlock();
    InWorld(*m_rectTrans).WriteTo(block);
    renderer->SetPropertyBlock(block);
}

void EffectClip::UpdateClip() {
    if (!FindMask(Search::MaskOrRectMask)) return;
    m_materialList = ClipRenderers<ParticleRenderer>(*Node(), InWorld(*m_rectTrans));
}

void MaskClip::UpdateClip(const Ref<SceneObject>& baseNode) {
    if (!FindMask(Search::MaskOrRectMask)) return;
    // The returned list is dropped on purpose of the field's meaning: `m_materialList` holds the
    // materials of images and labels, not those of renderers.
    ClipRenderers<Renderer>(*Node(), InWorld(*m_rectTrans));

    m_materialList.clear();
    for (const auto& image : GetComponentsInChildren<Image>(true)) m_materialList.push_back(image->GetMaterial());
    for (const auto& label : GetComponentsInChildren<Label>(true)) m_materialList.push_back(label->GetMaterial());
    // `baseNode` must be set whenever a mask is found. Without one, the method has returned before
    // it is used.
    const Limits limits = InSpaceOf(*baseNode, *m_rectTrans);
    for (const Ref<Material>& material : m_materialList) limits.WriteTo(*material);
}

void SkeletonClip::UpdateClip() {
    // Fetched before the search, so `m_material` is current even when there is no mask.
    // `skeletonTarget` must be set in either case.
    m_material = skeletonTarget->GetMaterial();
    if (FindMask(Search::MaskOrRectMask)) InWorld(*m_rectTrans).WriteTo(*m_material);
}

}  // namespace VelKit
