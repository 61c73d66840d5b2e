#pragma once

#include <deque>

#include "presentation/mesh/fragment_behaviour.h"
#include "presentation/mesh/mesh_effects_base.h"

namespace MeshFx::Effects {

/// Breaks the mesh into flying triangles, a few in each frame, ring by ring outwards from a point.
class MeshFragmentization : public MeshEffectsBase {
public:
    Platform::Vec3 FragPoint;  ///< In the world.
    float FragHealth = 1;      ///< A fragment's life, in seconds.
    float FragSpeed = 1;
    int FragRate = 5;  ///< Triangles in each frame.
    /// Without such a class, triangles vanish and leave no fragments.
    std::string FragmentType = "MeshFx.Effects.FragmentBehaviour";

    void RecycleFragment(const Platform::Ref<FragmentBehaviour>& fragment);

    void OnCreate() override;

protected:
    void OnBeginEffect(MeshData& meshData) override;
    void OnUpdateEffect(MeshData& meshData) override;
    void OnEndEffect(MeshData&) override {}

private:
    void OrderNearestRegion(const MeshData& meshData);
    void MakeFragment(const std::shared_ptr<Triangle>& triangle);

    std::deque<std::shared_ptr<Triangle>> _trianglesOrder;
    std::deque<Platform::Ref<FragmentBehaviour>> _fragmentPool;
    const Platform::Class* _fragmentType = nullptr;
};

}  // namespace MeshFx::Effects
