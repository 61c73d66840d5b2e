#pragma once

#include "platform/core/object.h"

/// A component takes part in drawing by also deriving from one of these. It is called while it is enabled, in the order
/// of its object's components, and each call is a boundary. None is called while no display is open.
namespace Platform {

class Camera;
class RenderTexture;

/// For a component beside a renderer.
class RendererHook {
public:
    /// The renderer is in the camera's view and about to be drawn. It may render another camera from here.
    virtual void OnWillRender(Camera& camera) = 0;

protected:
    ~RendererHook() = default;
};

/// For a component beside a camera.
class CameraHook {
public:
    /// The camera has culled, and has drawn nothing yet.
    virtual void OnBeforeRender(Camera& camera) = 0;

protected:
    ~CameraHook() = default;
};

/// For a component beside a camera. The effects of one camera form a chain.
class ImageEffect {
public:
    /// Must fill the destination, usually with `Gpu::Blit`. The first effect's source keeps the camera's picture until
    /// the camera renders again.
    virtual void ProcessImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;

    /// An effect that would change nothing says so, and is left out of the chain.
    virtual bool IsIdle() const { return false; }

protected:
    ~ImageEffect() = default;
};

}  // namespace Platform
