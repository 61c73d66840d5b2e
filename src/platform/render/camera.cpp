/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * The conversions all go through WorldToCameraMatrix, ProjectionMatrix and PixelRect, so a matrix
 * or aspect that was set by hand takes effect in each of them. Nothing is cached: each call works
 * from the current settings, target size and placement.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/lasting.h"
#include "platform/render/command_buffer.h"
#include "platform/render/screen.h"

namespace Platform {
namespace {

// Holds plain pointers in the order of enabling, so a camera has to leave through OnDisable before
// it is destroyed.
std::vector<Camera*>& Enabled() {
    static Lasting<std::vector<Camera*>> cameras;
    return *cameras;
}

/// The points at the near and the far plane, in camera space, that show at a viewport point.
std::pair<Vec3, Vec3> LineOfSight(const Mat4& projection, Vec2 point) {
    // Worked in doubles because the far point hangs on a small difference: with clip planes at 0.3
    // and 1000 the matrix holds about -1.0006 where the far plane needs it compared with 1.
    const glm::dmat4 inverse = glm::inverse(glm::dmat4(projection));
    const auto at = [&](double depth) {
        // Maps 0..1 to the clip range -1..1; dividing by w then undoes the perspective.
        const glm::dvec4 position = inverse * glm::dvec4(point * 2.f - 1.f, depth, 1);
        return Vec3(position / position.w);
    };
    return {at(-1), at(1)};
}

}  // namespace

Camera::Camera() = default;
Camera::~Camera() = default;

Ref<Camera> Camera::Main() {
    // Goes by the order of enabling, not by depth, when several cameras carry the tag.
    for (Camera* camera : Enabled()) {
        if (camera->Node()->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    CollectAll(cameras);
    return cameras;
}

void Camera::CollectAll(std::vector<Ref<Camera>>& cameras) {
    cameras.clear();
    for (Camera* camera : Enabled()) {
        // Inserting before the first deeper camera keeps equal depths in the order of enabling:
        // depths 0, 2, 0 come out as first, third, second.
        const auto isDeeper = [&](const Ref<Camera>& other) { return other->depth > camera->depth; };
        cameras.emplace(std::ranges::find_if(cameras, isDeeper), camera);
    }
}

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

Vec2 Camera::TargetSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

Rect Camera::PixelRect() const {
    // Rounds the corners, not the size, so that neighbouring viewports share an edge: split at
    // 0.3, a target 101 pixels wide gives widths of 30 and 71 with no gap.
    return Rect::FromCorners(glm::round(viewport.Min() * TargetSize()), glm::round(viewport.Max() * TargetSize()));
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height); }

float Camera::Aspect() const {
    // At least one pixel each way, so that an empty rectangle does not divide by zero.
    const Vec2 size = glm::max(PixelRect().Size(), 1.f);
    return aspect.value_or(size.x / size.y);
}

Mat4 Camera::WorldToCameraMatrix() const { return worldToCamera ? *worldToCamera : ViewFrom(*Node()); }

Mat4 Camera::ProjectionMatrix() const {
    if (projection) return *projection;
    if (!orthographic) return glm::perspective(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
    // A size of 5 at aspect 2 shows 10 units to either side and 5 up and down.
    const float halfWidth = orthographicSize * Aspect();
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec4 seen = WorldToCameraMatrix() * Vec4(point, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    // Clip x 3 with w 6 gives 0.75. In a perspective view a point level with the camera has w 0
    // and yields 0, 0. Behind the camera z is negative, so callers must check it before using x
    // and y.
    return {clip.w == 0 ? Vec2(0) : (Vec2(clip) / clip.w + 1.f) / 2.f, -seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const auto [near, far] = LineOfSight(ProjectionMatrix(), point);
    // Finds how far along the line of sight the distance lies; both z values are negative. With
    // planes at 0.3 and 1000, distance 0.3 gives 0 and 1000 gives 1. Unclamped, so distances
    // outside the planes work too.
    const Vec2 across = LerpUnclamped(Vec2(near), Vec2(far), (point.z + near.z) / (near.z - far.z));
    return MapPoint(glm::inverse(WorldToCameraMatrix()), {across, -point.z});
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    const Rect rect = PixelRect();
    return {rect.Min() + Vec2(point) * rect.Size(), point.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Rect rect = PixelRect();
    return {(Vec2(point) - rect.Min()) / glm::max(rect.Size(), 1.f), point.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const auto [near, far] = LineOfSight(ProjectionMatrix(), ScreenToViewportPoint({point, 0}));
    const Mat4 cameraToWorld = glm::inverse(WorldToCameraMatrix());
    return {MapPoint(cameraToWorld, near), Normalized(MapVector(cameraToWorld, far - near))};
}

void Camera::CopyFrom(const Camera& other) {
    // References to the settings, for reading and writing alike. A new setting must be added here
    // to be copied. An aspect or matrix that the other has not set becomes unset here as well.
    const auto settings = [](auto& camera) {
        return std::tie(camera.orthographic, camera.orthographicSize, camera.fieldOfView, camera.nearClip,
                        camera.farClip, camera.depth, camera.cullingMask, camera.clearMode, camera.backgroundColor,
                        camera.viewport, camera.targetTexture, camera.allowHdr, camera.allowMultisampling,
                        camera.rendersDepthTexture, camera.forceIntoTexture, camera.aspect, camera.worldToCamera,
                        camera.projection);
    };
    settings(*this) = settings(other);
    Node()->SetPosition(other.Node()->Position());
    Node()->SetRotation(other.Node()->Rotation());
}

void Camera::DropReferences() {
    commandBuffers.clear();
    replacementShader = nullptr;
    standIn = nullptr;
    DestroyNow(depthTexture);  // The shader globals may still name it.
    depthTexture = effectSource = nullptr;
    Component::DropReferences();
}

}  // namespace Platform
