#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "presentation/mesh/fragment.h"

namespace MeshFx::Effects {

class MeshFragmentization;

/// One broken-off triangle. It flies along its normal and tumbles until its time is up, then goes back to its pool.
class FragmentBehaviour : public Platform::Component {
public:
    virtual void Activate(const Platform::Ref<MeshFragmentization>& owner, const std::shared_ptr<Triangle>& triangle,
                          const std::vector<Platform::Ref<Platform::Material>>& materials, float healthPoint,
                          float speed);

    void OnUpdate() override;

protected:
    void DropReferences() override;

    Platform::Ref<MeshFragmentization> _owner;
    Fragment _data;
    float _healthPoint = 0;       ///< Seconds left.
    Platform::Vec3 _moveValue;    ///< In each second.
    Platform::Quat _rotateValue;  ///< In each frame.
};

}  // namespace MeshFx::Effects
