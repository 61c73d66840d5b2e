/*
 * Replaces, on skinned renderers, a material that uses a base shader by two copies, and adds a
 * second entry for its sub-mesh so that both copies are drawn.
 */
#include "presentation/render/lights/material_splitter.h"

#include "platform/animation/model/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"

using namespace Platform;

namespace Halmora {
namespace {

Ref<Material> CopyWith(const Material& material, const Ref<Shader>& shader) {
    const Ref<Material> copy = material.Copy();
    copy->SetShader(shader);
    return copy;
}

void Split(SkinnedMeshRenderer& renderer, const ShaderSet& set) {
    std::vector<Ref<Material>> materials = renderer.OwnMaterials();
    // Fixed before the loop, because the vector grows in it: added overlay slots are not visited.
    // With two slots and a match in slot 0, the result is standard, untouched, overlay, over three
    // sub-meshes.
    const int slots = std::min(static_cast<int>(materials.size()), renderer.SubmeshCount());
    for (int slot = 0; slot < slots; ++slot) {
        // Held by its own reference, since the slot is overwritten before the second copy is made.
        const Ref<Material> base = materials[slot];
        if (!base || base->GetShader() != set.baseShader) continue;
        auto& submeshes = renderer.sharedMesh->Edit().submeshes;
        submeshes.push_back(submeshes[slot]);
        materials[slot] = CopyWith(*base, set.standardShader);
        materials.push_back(CopyWith(*base, set.overlayShader));
    }
    renderer.SetOwnMaterials(std::move(materials));
}

}  // namespace

void MaterialSplitter::OnStart() {
    for (const ShaderSet& set : shaderSets) {
        if (!set.baseShader || !set.standardShader || !set.overlayShader) continue;
        for (const auto& renderer : Scene::FindComponents<SkinnedMeshRenderer>()) Split(*renderer, set);
    }
}

}  // namespace Halmora
