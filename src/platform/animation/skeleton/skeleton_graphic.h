#pragma once

#include "platform/animation/skeleton/skeleton_player.h"
#include "platform/ui/graphic.h"

namespace Platform {

/// Plays a skeleton in a canvas, with its origin on the rectangle's pivot.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    Ref<Texture> MainTexture() const override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void PopulateMesh(MeshBuilder& mesh) override;
    Component& Self() override { return *this; }
    void OnPoseChanged() override;
    void DropReferences() override;
};

}  // namespace Platform
