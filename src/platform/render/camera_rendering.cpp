/*
 * Renders one camera: Render collects the draw queue, runs the hooks, then has DrawScene draw
 * opaque and transparent objects with command buffers and image effects in between. The camera
 * being rendered is kept in one file-wide pointer, which Current reports. Hooks, command buffers
 * and effects each run under their own Guard, so that one failing does not stop the others.
 */
#include <boost/container/small_vector.hpp>

#include "platform/render/camera.h"
#include "platform/render/command_buffer.h"
#include "platform/render/debug_draw.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/render_hooks.h"
#include "platform/render/shader_source.h"

namespace Platform {
namespace {

// Not null only while a Render call is under way.
Camera* current = nullptr;

/// A copy of a few handles, so that what they run may change the list that they came from.
template <class T>
using Few = boost::container::small_vector<Ref<T>, 8>;

template <class Hook>
Few<Component> EnabledHooksBeside(const Ref<Camera>& camera) {
    Few<Component> hooks;
    if (!camera) return hooks;
    for (const Ref<Component>& component : camera->Node()->ComponentsInPlace()) {
        // The cast picks out the components that implement Hook; callers repeat it to reach the
        // interface.
        if (component->IsActiveAndEnabled() && dynamic_cast<Hook*>(component.Get())) hooks.push_back(component);
    }
    return hooks;
}

void KeepInShape(Ref<RenderTexture>& texture, const TargetShape& shape) {
    // Reuses the texture from frame to frame and makes a new one only when the size or format
    // changes.
    if (!texture || texture->Shape() != shape) texture = Make<RenderTexture>(shape);
}

}  // namespace

Ref<Camera> Camera::Current() { return current; }

void Camera::AddCommandBuffer(CameraEvent event, Ref<CommandBuffer> buffer) {
    Require(buffer, "The command buffer");
    // Buffers for one event run in the order they were added, and one added twice runs twice.
    commandBuffers.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer) {
    // Removes every matching entry, so one call undoes repeated adds.
    std::erase(commandBuffers, std::pair(event, buffer));
}

void Camera::SetReplacementShader(Ref<Shader> shader, std::string tag) {
    replacementShader = std::move(shader);
    replacementTag = std::move(tag);
}

Ref<Material> Camera::Replace(const Ref<Material>& material) {
    if (!replacementShader || !material) return material;
    const ShaderSource& source = replacementShader->Source();
    // For the tag RenderType, a shader that lists Opaque takes materials whose value is Opaque and
    // skips those with Transparent.
    if (!replacementTag.empty() && !source.HasTag(replacementTag, material->GetTag(replacementTag))) return nullptr;
    if (!standIn) standIn = Make<Material>();
    standIn->CopyFrom(*material);
    standIn->SetShader(replacementShader);
    return standIn;
}

void Camera::Render() {
    RequireAlive();
    // A hook may render other cameras from here, but a nested call for this one returns at once.
    if (!Display::IsOpen() || isRendering) return;
    const Ref<Camera> self(this);
    const Gpu::ViewScope scope;
    // Remembered so that after a nested render the outer camera is current again.
    Camera* const outer = std::exchange(current, this);
    isRendering = true;
    Guard("rendering a camera", [&] {
        queue.Collect(this);
        queue.RunHooks();
        RunCameraHooks();
        // Empty if a hook has destroyed the camera, in which case nothing is drawn.
        if (self) DrawScene();
    });
    // Reached even when the drawing failed, because Guard holds the error back; otherwise
    // isRendering would stay set and block every later render.
    queue.Clear();
    isRendering = false;
    current = outer;
}

void Camera::RunCameraHooks() {
    for (const Ref<Component>& hook : EnabledHooksBeside<CameraHook>(this)) {
        if (hook) Guard("a camera's hook", [&] { dynamic_cast<CameraHook&>(*hook).OnBeforeRender(*this); });
    }
}

void Camera::DrawScene() {
    Gpu::SetView({targetTexture, targetTexture, PixelRect(), WorldToCameraMatrix(), ProjectionMatrix()});
    PublishSurroundings();
    if (clearMode == ClearMode::SolidColor) Gpu::Clear(backgroundColor);
    // ClearMode::Nothing matches neither test and keeps what the target holds.
    if (clearMode == ClearMode::DepthOnly) Gpu::Clear(std::nullopt);

    RunCommandBuffers(CameraEvent::BeforeOpaque);
    queue.DrawOpaque();
    // Taken before the transparent objects are drawn, and early enough for AfterOpaque buffers to
    // sample it.
    CaptureDepth();
    RunCommandBuffers(CameraEvent::AfterOpaque);
    RunCommandBuffers(CameraEvent::BeforeOpaqueImageEffects);
    RunCommandBuffers(CameraEvent::BeforeTransparent);
    queue.DrawTransparent();
    RunCommandBuffers(CameraEvent::AfterTransparent);
    RunCommandBuffers(CameraEvent::BeforeImageEffects);
    RunImageEffects();
    RunCommandBuffers(CameraEvent::AfterImageEffects);
    // Comes after the image effects so that they do not alter the debug drawing.
    if (DebugDraw::IsEnabled() && Main() == this) DebugDraw::Render();
}

void Camera::RunCommandBuffers(CameraEvent event) {
    // Gathered first, so a buffer removed by an earlier one of the same event still runs, and one
    // added meanwhile waits for a later pass.
    Few<CommandBuffer> due;
    for (const auto& [point, buffer] : commandBuffers) {
        if (point == event) due.push_back(buffer);
    }
    for (const Ref<CommandBuffer>& buffer : due) Guard("a command buffer", [&] { buffer->Execute(); });
}

void Camera::CaptureDepth() {
    if (!rendersDepthTexture) return;
    const glm::ivec2 size(TargetSize());
    KeepInShape(depthTexture, {size.x, size.y, 24, TargetFormat::Depth});
    Gpu::CopyDepth(targetTexture, depthTexture);
    Shader::Globals().SetTexture("_CameraDepthTexture", depthTexture);
}

void Camera::RunImageEffects() {
    Few<Component> effects = EnabledHooksBeside<ImageEffect>(this);
    const auto isIdle = [](const Ref<Component>& effect) { return dynamic_cast<ImageEffect&>(*effect).IsIdle(); };
    effects.erase(std::remove_if(effects.begin(), effects.end(), isIdle), effects.end());
    if (effects.empty()) {
        effectSource = nullptr;
        return;
    }
    const Gpu::ViewScope scope;
    const Ref<RenderTexture> target = targetTexture ? targetTexture : Gpu::ScreenTarget();
    const TargetShape shape{target->Width(), target->Height(), 0,
                            allowHdr ? TargetFormat::RgbaHalf : TargetFormat::Rgba8};
    KeepInShape(effectSource, shape);
    // An effect cannot sample the texture it draws into, so the first one reads a copy of the
    // target.
    Gpu::Blit(target, effectSource);

    Ref<RenderTexture> source = effectSource;
    for (const Ref<Component>& effect : effects) {
        // Chains the effects: with three, the copy goes to one temporary, that to a second, and
        // the second to the target. A lone effect goes straight from the copy to the target.
        const Ref<RenderTexture> destination = effect == effects.back() ? target : RenderTexture::GetTemporary(shape);
        const auto process = [&] { dynamic_cast<ImageEffect&>(*effect).ProcessImage(source, destination); };
        // If the effect is gone or fails, its input is passed on unchanged so that the chain still
        // reaches the target.
        if (!effect || !Guard("an image effect", process)) Gpu::Blit(source, destination);
        // The first effect's source is effectSource, which the camera keeps; later sources are
        // temporaries that are no longer needed.
        if (effect != effects.front()) RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
}

}  // namespace Platform
