/*
 * Draws the opaque renderers that a beam reaches once more, with the projector's material.
 * `Enqueue` adds a single part for a camera, and `DrawPart` then picks and draws the receivers
 * itself. The shader's matrix and the culling frustum both come from one `WorldToClip` result, so
 * they agree on where the beam ends.
 */
#include "platform/render/projector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Platform {

Mat4 Projector::WorldToClip() const {
    const float size = orthographicSize;
    const Mat4 projection = orthographic ? glm::ortho(-size, size, -size, size, nearClip, farClip)
                                         : glm::perspective(fieldOfView * kDegToRad, 1.f, nearClip, farClip);
    return projection * ViewFrom(*Node());
}

void Projector::Enqueue(DrawQueue& queue) {
    // Queue 2501 comes after the last opaque one, 2500, and before the transparent 3000.
    if (queue.GetCamera() && material) queue.Add(*this, 0, RenderQueue::kLastOpaque + 1, Node()->Position());
}

void Projector::DrawPart(int, Camera* camera) {
    // A camera that would swap the material for another, or drop it, gets no beam at all.
    if (!material || camera->Replace(material) != material) return;
    const Mat4 worldToClip = WorldToClip();
    // Halving and then adding 0.5 turns the clip range of -1 to 1 into 0 to 1: -1 gives 0, and 0
    // gives 0.5.
    Shader::Globals().SetMatrix("uProjector", Compose(Vec3(0.5f), FromEuler(Vec3(0)), Vec3(0.5f)) * worldToClip);
    const Frustum beam(worldToClip);
    const int layers = camera->cullingMask & ~ignoredLayers;
    for (size_t i = 0; i < All().size(); ++i) {
        const Ref<Renderer> receiver = dynamic_cast<Renderer*>(All()[i]);
        if (!receiver || !(layers >> receiver->Node()->Layer() & 1)) continue;
        const Ref<Material> own = receiver->SharedMaterial();
        if (!own || own->GetRenderQueue() > RenderQueue::kLastOpaque || !beam.Reaches(receiver->WorldBounds()))
            continue;
        for (int submesh = 0; submesh < receiver->SubmeshCount(); ++submesh) {
            receiver->DrawWith(material, submesh, kAllPasses, camera);
        }
    }
}

}  // namespace Platform
