#pragma once

#include <vector>

#include "framework/vocabulary.h"
#include "platform/scene/component.h"

namespace Platform {
class Material;
class RectTransform;
class SkeletonGraphic;
}  // namespace Platform

// A canvas mask cuts only the canvas's own graphics. These components hand the rectangle of the nearest mask above them
// to other shaders, as "_MinX", "_MinY", "_MaxX" and "_MaxY". They do so once for each `UpdateClip`: a mask that moves
// needs another. Without a mask, an update does nothing.
//
// The clipping variant of the shader "NAME" is the shader "NAME 2". A material without one keeps its shader.
namespace VelKit {

class Clip : public Platform::Component {
public:
    Ref<Platform::RectTransform> m_rectTrans;  ///< The mask that the last update found.

protected:
    enum class Search { MaskOnly, MaskOrRectMask };

    bool FindMask(Search search);
};

/// A clip that also updates when it starts.
class StartingClip : public Clip {
public:
    virtual void UpdateClip() = 0;

    void OnStart() override {
        if (isInit) UpdateClip();
    }

    bool isInit = true;
};

/// Clips the mesh renderer beside it to a `Mask`, through a material of the renderer's own.
class MeshClip : public StartingClip {
public:
    void UpdateClip() override;
};

/// The same through the renderer's property block. The material stays shared, so its shader must clip already.
class MeshClipWithBlock : public StartingClip {
public:
    void UpdateClip() override;
};

/// Clips every particle system at and below it.
class EffectClip : public StartingClip {
public:
    void UpdateClip() override;

    std::vector<Ref<Platform::Material>> m_materialList;  ///< Those that the last update wrote to.
};

/// Clips every renderer, image and label at and below it.
class MaskClip : public Clip {
public:
    /// Renderers get the rectangle in world space. Images and labels get it in the base node's, and keep their shaders.
    void UpdateClip(const Ref<SceneObject>& baseNode);

    std::vector<Ref<Platform::Material>> m_materialList;  ///< The graphics' materials at the last update.
};

/// Clips one skeleton graphic, which keeps its shader.
class SkeletonClip : public Clip {
public:
    void UpdateClip();

    Ref<Platform::SkeletonGraphic> skeletonTarget;
    Ref<Platform::Material> m_material;
};

}  // namespace VelKit
