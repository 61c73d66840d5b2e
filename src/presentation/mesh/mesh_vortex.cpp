/*
 * Pulls vertices towards a centre and turns them about it, starting in each frame from where the
 * last one left them. A sphere made on creation is shown while the effect runs and marks the zone
 * in which vertices are left alone. OnBeginEffect takes the centre into the node's local space,
 * where OnUpdateEffect moves the vertices.
 */
#include "presentation/mesh/mesh_vortex.h"

#include "platform/core/clock.h"

namespace MeshFx::Effects {

using namespace Platform;

namespace {

/// One unit across.
Ref<Mesh> MakeSphere() {
    constexpr uint32_t kRings = 12;
    constexpr uint32_t kSectors = 20;
    Platform::MeshData data;
    for (uint32_t ring = 0; ring <= kRings; ++ring) {
        for (uint32_t sector = 0; sector <= kSectors; ++sector) {
            const Vec2 uv(static_cast<float>(sector) / kSectors, static_cast<float>(ring) / kRings);
            const Vec3 normal = FromEuler({90 - 180 * uv.y, -360 * uv.x, 0}) * kForward;
            data.positions.push_back(normal / 2.f);
            data.normals.push_back(normal);
            data.uv.push_back(uv);
            // A ring has 21 vertices, the last in the place of the first but with its own uv. No
            // quad starts at the last sector or ring.
            if (ring == kRings || sector == kSectors) continue;

            // Ring 1, sector 2 is vertex 23, and the one in the next ring is 44.
            const uint32_t here = ring * (kSectors + 1) + sector;
            const uint32_t above = here + kSectors + 1;
            data.submeshes.front().insert(data.submeshes.front().end(),
                                          {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return Make<Mesh>(std::move(data));
}

}  // namespace

void MeshVortex::OnCreate() {
    MeshEffectsBase::OnCreate();
    _centerArea = SceneObject::Create("Vortex Center");
    _centerArea->SetLayer(Node()->Layer());
    _centerArea->SetPosition(Center);
    _centerArea->SetLocalScale(Vec3(2 * Radius));
    _centerArea->AddComponent<MeshHolder>()->SetOwnMesh(MakeSphere());
    // The first material, or none if the list is empty: the bool serves as the count.
    _centerArea->AddComponent<MeshRenderer>()->SetSharedMaterials(
        {_materials.begin(), _materials.begin() + !_materials.empty()});
    _centerArea->SetParent(Node(), Keep::World);
    _centerArea->SetActive(false);
    _centerAreaForce = AngleAxis(CentripetalForce, CentripetalDirection);
}

void MeshVortex::OnBeginEffect(MeshData&) {
    _realCenter = Node()->ToLocal(Center);
    _centerArea->SetPosition(Center);
    _centerArea->SetActive(true);
}

void MeshVortex::OnUpdateEffect(MeshData& meshData) {
    _centerArea->SetRotation(_centerArea->Rotation() * _centerAreaForce);
    const float deltaTime = Clock::DeltaTime();
    for (const std::shared_ptr<Vertex>& vertex : meshData.Vertices) {
        const Vec3 offset = vertex->Position - _realCenter;
        const float distance = glm::length(offset);
        if (distance <= Radius) continue;

        // At distance 2, with a frame of 0.02 s and both forces at 1, reach is 2.02, the pull
        // about 0.0099 and the turn about 0.5 degrees. The cap lets a vertex overshoot the centre
        // by deltaTime at most, however strong the pull.
        const float reach = distance + deltaTime;
        const Vec3 pulled = offset - Normalized(offset) * std::min(Gravitation / reach * deltaTime, reach);
        vertex->Position = _realCenter + AngleAxis(CentripetalForce / reach, CentripetalDirection) * pulled;
    }
}

}  // namespace MeshFx::Effects
