/*
 * Keeps a command buffer on the camera that copies the active target into a temporary texture and
 * publishes it under the listed names. The buffer's existence is the state: `Initialize` does
 * nothing while there is one, and `Cleanup` removes it, so the check before each rendering is
 * cheap and a new screen size leads to a new recording.
 */
#include "presentation/render/screen/command_buffer_cap_screen.h"

#include "platform/render/screen.h"

using namespace Platform;

namespace Halmora {

void CommandBufferCapScreen::OnCreate() {
    currentCamera = GetComponent<Camera>();
    currentCamera->forceIntoTexture = forceIntoRT;
}

void CommandBufferCapScreen::OnEnable() {
    Cleanup();
    Initialize();
}

void CommandBufferCapScreen::OnBeforeRender(Camera&) {
    if (Screen::Size() != _ScreenResolution) Cleanup();
    Initialize();
}

void CommandBufferCapScreen::Cleanup() {
    if (_CommandBuffer && currentCamera) currentCamera->RemoveCommandBuffer(attachedAt, _CommandBuffer);
    _CommandBuffer = nullptr;
}

void CommandBufferCapScreen::Initialize() {
    if (_CommandBuffer || PropertyList.empty()) return;
    currentCamera = GetComponent<Camera>();
    if (currentCamera->allowHdr && RenderTexture::Supports(TargetFormat::RgbaHalf)) {
        _TextureFormat = TargetFormat::RgbaHalf;
    }
    // A 1280x720 camera with `downSample` 2 is copied at 640x360.
    const glm::ivec2 size = glm::ivec2(currentCamera->PixelRect().Size()) / std::max(downSample, 1);
    const PropertyId copy = "_ScreenCopyTexture";
    _CommandBuffer = Make<CommandBuffer>("CapScreen");
    _CommandBuffer->GetTemporary(copy, {size.x, size.y, 0, _TextureFormat});
    _CommandBuffer->Blit(TargetName::Active(), copy);
    for (const std::string& name : PropertyList) _CommandBuffer->SetGlobalTexture(name, copy);
    _CommandBuffer->ReleaseTemporary(copy);

    // `Cleanup` needs the event that was really used, and `cameraEvent` may have changed by then.
    attachedAt = cameraEvent;
    currentCamera->AddCommandBuffer(attachedAt, _CommandBuffer);
    _ScreenResolution = Screen::Size();
}

}  // namespace Halmora
