/*
 * Moves and spins one broken-off triangle for a limited time. Activate builds its mesh, resets its
 * pose and picks its motion; OnUpdate applies the motion and counts the time down, then hands the
 * fragment back to its owner. Activate can run again on the same object, so it replaces what the
 * last flight left.
 */
#include "presentation/mesh/fragment_behaviour.h"

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "presentation/mesh/mesh_fragmentization.h"
#include "presentation/mesh/toolkit.h"

namespace MeshFx::Effects {

using namespace Platform;

void FragmentBehaviour::Activate(const Ref<MeshFragmentization>& owner, const std::shared_ptr<Triangle>& triangle,
                                 const std::vector<Ref<Material>>& materials, float healthPoint, float speed) {
    const Ref<SceneObject> node = Node();
    const Ref<Mesh> mesh = node->GetOrAddComponent<MeshHolder>()->OwnMesh();
    _owner = owner;
    _data.Clear();
    _data.AppendTriangle(triangle);
    _data.ApplyData(*mesh);
    node->GetOrAddComponent<MeshRenderer>()->SetSharedMaterials(materials);

    node->SetLocalPosition({});
    node->SetLocalRotation({});
    node->SetLocalScale(Vec3(1));
    Toolkit::CorrectMeshCenter(*node, *mesh);

    const Vec3 axis{Random::Range(0, 360), Random::Range(0, 360), Random::Range(0, 360)};
    _rotateValue = AngleAxis(Random::Range(1.f, 10.f), axis);
    _moveValue = triangle->Normal() * speed;
    _healthPoint = healthPoint;
}

void FragmentBehaviour::OnUpdate() {
    // Without its owner the fragment has no pool to return to, so it removes itself.
    if (!_owner) return Destroy(Node());
    if (_owner->IsPaused()) return;
    // The check precedes the countdown: with 1 second left and frames of 0.5 seconds, it moves in
    // two frames and is recycled in the third.
    if (_healthPoint <= 0) return _owner->RecycleFragment(this);

    _healthPoint -= Clock::DeltaTime();
    Node()->SetPosition(Node()->Position() + _moveValue * Clock::DeltaTime());
    Node()->SetRotation(Node()->Rotation() * _rotateValue);
}

void FragmentBehaviour::DropReferences() {
    _owner = nullptr;
    Component::DropReferences();
}

}  // namespace MeshFx::Effects
