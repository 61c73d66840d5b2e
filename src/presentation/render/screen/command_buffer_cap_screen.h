#pragma once

#include <string>
#include <vector>

#include "presentation/render/vocabulary.h"

namespace Halmora {

/// On a camera: copies what it has drawn up to a point, for the materials that are drawn later in the frame to sample.
/// Changed settings take effect after `Cleanup`.
class CommandBufferCapScreen : public Component, public Platform::CameraHook {
public:
    bool Initialized() const { return static_cast<bool>(_CommandBuffer); }

    /// Detaches the copy. While the component is enabled, the next rendering records it anew.
    void Cleanup();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Cleanup(); }
    void OnBeforeRender(Camera& camera) override;

    Platform::CameraEvent cameraEvent = Platform::CameraEvent::AfterTransparent;
    int downSample = 1;
    bool forceIntoRT = false;
    std::vector<std::string> PropertyList;  ///< The global textures that show the copy.

private:
    void Initialize();

    Ref<Camera> currentCamera;
    Ref<CommandBuffer> _CommandBuffer;
    Platform::CameraEvent attachedAt{};
    Vec2 _ScreenResolution{0};
    Platform::TargetFormat _TextureFormat = Platform::TargetFormat::Rgba8;
};

}  // namespace Halmora
