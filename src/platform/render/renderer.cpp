/*
 * Queues a renderer's material slots for each camera that sees it, and submits each slot as a draw
 * of one sub-mesh. `Enqueue` culls and records the sighting; later `DrawPart` lets the camera
 * replace the material, and `Submit` asks the subclass for the mesh and adds the property block.
 * `DrawWith` enters at `Submit`, past the queue and the camera's replacement. Slots may hold
 * shared materials or copies, and `owned` records which ones belong to this renderer.
 */
#include "platform/render/renderer.h"

#include "platform/core/clock.h"
#include "platform/core/lasting.h"
#include "platform/render/camera.h"

namespace Platform {

void Renderer::SetSharedMaterial(Ref<Material> shared) {
    if (materials.empty()) materials.resize(1);
    materials.front() = std::move(shared);
}

void Renderer::MakeOwn(Ref<Material>& material) {
    // A material that is already owned stays as it is, so repeated calls do not copy it again.
    if (!material || std::ranges::find(owned, material) != owned.end()) return;
    material = material->Copy();
    material->name += " (Instance)";
    // Forgets the owned materials that no slot uses any longer, so that replaced copies are not
    // kept alive here.
    std::erase_if(owned, [&](const auto& old) { return std::ranges::find(materials, old) == materials.end(); });
    owned.push_back(material);
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    for (Ref<Material>& material : materials) MakeOwn(material);
    return materials;
}

Ref<Material> Renderer::OwnMaterial() {
    if (!materials.empty()) MakeOwn(materials.front());
    return SharedMaterial();
}

void Renderer::SetOwnMaterials(std::vector<Ref<Material>> own) { materials = owned = std::move(own); }

void Renderer::SetOwnMaterial(Ref<Material> own) {
    // The material being replaced is no longer owned. Setting the same one again therefore leaves
    // one entry, not two.
    std::erase(owned, SharedMaterial());
    owned.push_back(own);
    SetSharedMaterial(std::move(own));
}

const PropertyBlock& Renderer::GetPropertyBlock(int slot) const {
    static Lasting<PropertyBlock> none;
    // The renderer's block is at 0 and slot n's at n + 1, so `kEverySlot`, -1, finds the first.
    // The reference points into the vector and does not outlast its growth.
    return slot >= kEverySlot && slot + 1 < std::ssize(blocks) ? blocks[slot + 1] : *none;
}

void Renderer::SetPropertyBlock(const PropertyBlock& block, int slot) {
    if (slot != kEverySlot) At(materials, slot);
    if (slot + 1 < std::ssize(blocks)) {
        blocks[slot + 1] = block;
        return;
    }
    PropertyBlock copy = block;  // It may be one of those that growing moves.
    // Slots skipped over get empty blocks: setting slot 2 first makes four, the last being slot
    // 2's. An empty one falls back to the renderer's in `Submit`.
    blocks.resize(slot + 2);
    blocks.back() = std::move(copy);
}

// Seen in frame 10, it is visible in 10 and 11 but not in 12. The starting value of -2 keeps an
// unseen renderer invisible even at frame 0.
bool Renderer::IsVisible() const { return Clock::FrameCount() - frameSeen <= 1; }

void Renderer::Enqueue(DrawQueue& queue) {
    if (!queue.GetCamera()) return;
    const Bounds bounds = WorldBounds();
    if (!queue.Sees(bounds)) return;
    frameSeen = Clock::FrameCount();
    queue.AddHooksOf(*this);
    for (int slot = 0; slot < std::ssize(materials); ++slot) {
        const Ref<Material>& material = materials[slot];
        queue.Add(*this, slot, material ? material->GetRenderQueue() : RenderQueue::kOpaque, bounds.center);
    }
}

void Renderer::DrawPart(int part, Camera* camera) {
    // The materials may have become fewer since the part was queued.
    if (part >= std::ssize(materials)) return;
    Draw draw{.material = camera ? camera->Replace(materials[part]) : materials[part]};
    // Only a material that the camera replaced with nothing leaves the part out; a slot that was
    // empty from the start is still submitted.
    const bool isLeftOut = materials[part] && !draw.material;
    if (!isLeftOut) Submit(draw, part, camera);
}

void Renderer::DrawWith(const Ref<Material>& material, int submesh, int pass, Camera* camera) {
    Draw draw{.material = material, .pass = pass};
    Submit(draw, submesh, camera);
}

void Renderer::Submit(Draw& draw, int slot, Camera* camera) {
    // Must come first, as it sets the mesh that the next lines read.
    const Mat4 localToWorld = Geometry(draw, camera);
    if (!draw.mesh || draw.mesh->SubmeshCount() == 0) return;
    // With two sub-meshes, slot 3 draws sub-mesh 1. The property block is still looked up by the
    // slot itself.
    draw.submesh = std::min(slot, draw.mesh->SubmeshCount() - 1);
    const PropertyBlock& ofSlot = GetPropertyBlock(slot);
    Gpu::Submit(draw, localToWorld, ofSlot.IsEmpty() ? &GetPropertyBlock() : &ofSlot);
}

void Renderer::DropReferences() {
    materials.clear();
    owned.clear();
    blocks.clear();
    Drawable::DropReferences();
}

}  // namespace Platform
