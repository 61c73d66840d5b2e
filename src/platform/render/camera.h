#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/drawable.h"
#include "platform/scene/component.h"

namespace Platform {

class CommandBuffer;
class Material;
class RenderTexture;
class Shader;

enum class ClearMode { SolidColor, DepthOnly, Nothing };

/// The points of a camera's rendering, in their order, at which command buffers run.
enum class CameraEvent {
    BeforeOpaque,
    AfterOpaque,
    BeforeOpaqueImageEffects,
    BeforeTransparent,
    AfterTransparent,
    BeforeImageEffects,
    AfterImageEffects,
};

/// Draws what lies along its object's forward axis, ignoring the object's scale. Every frame the enabled cameras render
/// from the lowest depth to the highest. In camera space the view runs along -Z.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras by depth.
    static std::vector<Ref<Camera>> All();
    static void CollectAll(std::vector<Ref<Camera>>& cameras);
    /// The camera that is rendering now, if one is.
    static Ref<Camera> Current();

    /// The viewport in the pixels of the target texture, or of the screen.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    /// These follow the settings and the object's placement until they are set.
    float Aspect() const;
    void SetAspect(float value) { aspect = value; }
    Mat4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Mat4& matrix) { worldToCamera = matrix; }
    Mat4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Mat4& matrix) { projection = matrix; }

    /// A screen point is in pixels, a viewport point from 0 to 1; the z of both is the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Takes over the other's settings, matrices and placement, but not its command buffers or replacement shader.
    void CopyFrom(const Camera& other);

    void AddCommandBuffer(CameraEvent event, Ref<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const Ref<CommandBuffer>& buffer);
    void RemoveAllCommandBuffers() { commandBuffers.clear(); }
    int CommandBufferCount() const { return static_cast<int>(commandBuffers.size()); }

    /// Has renderers drawn by this shader, with their own materials' values. With a tag, only those materials are drawn
    /// whose value for it is one that the shader gives it. An empty shader ends the replacement.
    void SetReplacementShader(Ref<Shader> shader, std::string tag = {});
    /// The material as this camera draws it: itself, a stand-in valid until the next call, or empty to skip it.
    Ref<Material> Replace(const Ref<Material>& material);

    /// Renders now, also while disabled. Does nothing with no display, or while this camera is rendering.
    void Render();

    void OnEnable() override;
    void OnDisable() override;

    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    int cullingMask = -1;  ///< A bit for each object layer.
    ClearMode clearMode = ClearMode::SolidColor;
    Color backgroundColor{0, 0, 0, 1};
    Rect viewport{0, 0, 1, 1};
    Ref<RenderTexture> targetTexture;
    bool allowHdr = false;             ///< Image effects pass half floats to each other.
    bool allowMultisampling = false;   ///< For effects to read; targets here have one sample.
    bool rendersDepthTexture = false;  ///< Keeps the depth of what is opaque in the global "_CameraDepthTexture".
    bool forceIntoTexture = false;  ///< For effects to read; every camera draws into a texture, the screen's at least.

protected:
    void DropReferences() override;

private:
    Vec2 TargetSize() const;
    void DrawScene();
    void RunCommandBuffers(CameraEvent event);
    void CaptureDepth();
    void RunImageEffects();
    void RunCameraHooks();

    std::optional<float> aspect;
    std::optional<Mat4> worldToCamera;
    std::optional<Mat4> projection;
    std::vector<std::pair<CameraEvent, Ref<CommandBuffer>>> commandBuffers;
    Ref<Shader> replacementShader;
    std::string replacementTag;
    Ref<Material> standIn;
    Ref<RenderTexture> depthTexture;
    Ref<RenderTexture> effectSource;
    DrawQueue queue;
    bool isRendering = false;
};

}  // namespace Platform
