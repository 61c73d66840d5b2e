/*
 * Takes triangles off the mesh in a queued order and turns them into fragments. Starting the
 * effect fills the queue by a breadth-first walk over shared vertices, and updates take from its
 * front. The walk uses up the links between vertices and triangles, while the triangles themselves
 * stay in the mesh until their turn. Fragments handed to RecycleFragment are used again before new
 * ones are made.
 */
#include "presentation/mesh/mesh_fragmentization.h"

#include "platform/core/ordered_map.h"
#include "presentation/mesh/toolkit.h"

namespace MeshFx::Effects {

using namespace Platform;

void MeshFragmentization::OnCreate() {
    MeshEffectsBase::OnCreate();
    const Class* type = Toolkit::GetTypeInRunTimeAssemblies(FragmentType);
    if (type && !type->DerivesFrom(Class::Of<FragmentBehaviour>())) throw TypeError("{} is no fragment", FragmentType);
    _fragmentType = type;
}

void MeshFragmentization::OnBeginEffect(MeshData& meshData) {
    // Zero passes, and then no triangle breaks off.
    if (FragRate < 0) FragRate = 1;
    OrderNearestRegion(meshData);
}

void MeshFragmentization::OnUpdateEffect(MeshData& meshData) {
    for (int steps = FragRate; steps > 0; --steps) {
        // The walk reaches just what hangs together by shared vertices. A mesh of two separate
        // parts therefore empties the queue once with triangles left; the second part is queued
        // now and starts to break in the next frame.
        if (_trianglesOrder.empty()) return meshData.Triangles.empty() ? Stop(false) : OrderNearestRegion(meshData);

        const std::shared_ptr<Triangle> triangle = std::move(_trianglesOrder.front());
        _trianglesOrder.pop_front();
        meshData.RemoveTriangle(triangle);
        MakeFragment(triangle);
    }
}

void MeshFragmentization::OrderNearestRegion(const MeshData& meshData) {
    _trianglesOrder.clear();
    if (meshData.Triangles.empty()) return;

    const Vec3 point = Node()->ToLocal(FragPoint);
    const auto distance = [&](const std::shared_ptr<Triangle>& triangle) {
        return glm::distance(triangle->Center(), point);
    };
    // Vertices hold bare pointers. This finds the shared owner to queue, and leaves out triangles
    // that are linked but not in this mesh.
    std::unordered_map<const Triangle*, std::shared_ptr<Triangle>> inModel;
    for (const std::shared_ptr<Triangle>& triangle : meshData.Triangles) inModel.emplace(triangle.get(), triangle);

    OrderedSet<Triangle*> ready{std::ranges::min_element(meshData.Triangles, {}, distance)->get()};
    // A ring is unlinked before its neighbours are gathered, so no triangle is met twice.
    while (!ready.empty()) {
        const OrderedSet<Triangle*> ring = std::exchange(ready, {});
        for (Triangle* triangle : ring) {
            if (const auto owner = inModel.find(triangle); owner != inModel.end())
                _trianglesOrder.push_back(owner->second);
            triangle->BrokenLinkVertex();
        }
        for (const Triangle* triangle : ring) {
            for (const Vertex* corner : triangle->Corners())
                ready.insert(corner->Triangles.begin(), corner->Triangles.end());
        }
    }
}

void MeshFragmentization::MakeFragment(const std::shared_ptr<Triangle>& triangle) {
    if (!_fragmentType) return;
    Ref<FragmentBehaviour> fragment;
    // The pop comes after the copy, so the fragment taken leaves the pool too, and empty
    // references are dropped on the way.
    for (; !fragment && !_fragmentPool.empty(); _fragmentPool.pop_front()) fragment = _fragmentPool.front();
    if (!fragment) {
        const auto object = SceneObject::Create("Fragment", Node());
        object->SetLayer(Node()->Layer());
        fragment = object->AddComponent(_fragmentType->Name()).As<FragmentBehaviour>();
    }
    fragment->Node()->SetActive(true);
    fragment->Activate(this, triangle, _materials, FragHealth, FragSpeed);
}

void MeshFragmentization::RecycleFragment(const Ref<FragmentBehaviour>& fragment) {
    _fragmentPool.push_back(fragment);
    fragment->Node()->SetActive(false);
}

}  // namespace MeshFx::Effects
