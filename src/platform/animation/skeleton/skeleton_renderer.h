/*
 * Lets a playing skeleton be drawn as a mesh: a change of pose only marks that mesh as out of
 * date.
 */
#pragma once

#include "platform/animation/skeleton/skeleton_player.h"
#include "platform/render/renderer.h"

namespace Platform {

/// Plays a skeleton in the world, in its object's XY plane.
class SkeletonRenderer : public Renderer, public SkeletonPlayer {
public:
    SkeletonRenderer();

    Bounds WorldBounds() override;

    void OnEnable() override;
    void OnDisable() override;

    float pixelsPerUnit = 100;

protected:
    Mat4 Geometry(Draw& draw, Camera* camera) override;
    Component& Self() override { return *this; }
    // Several changes between two draws cost no more than setting this flag.
    void OnPoseChanged() override { isStale = true; }
    void DropReferences() override;

private:
    const Ref<Mesh>& PosedMesh();
    Mat4 PixelsToWorld() const;

    Ref<Mesh> mesh = Make<Mesh>();
    // True from the start, before a first pose is reported.
    bool isStale = true;
};

}  // namespace Platform
