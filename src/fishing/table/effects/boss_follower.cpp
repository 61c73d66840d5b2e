/*
 * Keeps an object of the orthographic view over a boss seen by the perspective camera. Init stores
 * the cameras and the boss; after that each late update projects the boss to viewport coordinates,
 * smooths them, and places the object at the same screen point through the other camera.
 */
#include "fishing/table/effects/boss_follower.h"

#include "platform/core/clock.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr float kViewportHeight = 0.13888f;
constexpr float kDistance = 10;
constexpr float kSmoothSeconds = 0.1f;

bool IsOn(const Ref<Camera>& camera) { return camera && camera->IsEnabled(); }

}  // namespace

void BossOnePlusOneTowardCamera::Init(Ref<Camera> cam, Ref<Camera> cameraPerspective, Ref<SceneObject> transform,
                                      float scale, bool bossEnter, float newOffset) {
    orthographic = std::move(cam);
    perspective = std::move(cameraPerspective);
    root = std::move(transform);
    size = scale;
    isEntering = bossEnter;
    isExiting = false;
    _offset = newOffset;
    // Starts at the boss, so the first frames do not glide in from an old place. The root must not
    // be null here.
    if (IsOn(perspective)) viewportPosition = perspective->WorldToViewportPoint(root->Position());
}

void BossOnePlusOneTowardCamera::OnLateUpdate() {
    if (!IsOn(orthographic) || !IsOn(perspective) || !root) return;

    Vec2 target = Vec2(perspective->WorldToViewportPoint(root->Position())) + Vec2(0, _offset);
    // A boss at 0.95 across is followed only to 0.823. While it enters or exits, the object may
    // leave the screen with it.
    if (!isEntering && !isExiting) target = glm::clamp(target, Vec2(0.177f, 0.17f), Vec2(0.823f, 0.83f));
    for (int axis = 0; axis < 3; ++axis) {
        // The third axis is the distance from the camera, which settles at kDistance.
        viewportPosition[axis] = SmoothDamp(viewportPosition[axis], Vec3(target, kDistance)[axis], velocity[axis],
                                            kSmoothSeconds, Clock::DeltaTime());
    }

    const Ref<SceneObject> object = Node();
    object->SetRotation(LookRotation(orthographic->Node()->Forward()));
    object->SetPosition(orthographic->ViewportToWorldPoint(viewportPosition));
    // Twice orthographicSize is the height of the view, so the share of the screen stays the same
    // at any zoom: 5 with size 1 gives 1.3888.
    object->SetLocalScale({Vec2(2 * orthographic->orthographicSize * size * kViewportHeight), object->LocalScale().z});
}

void BossOnePlusOneTowardCamera::DropReferences() {
    root = nullptr;
    orthographic = perspective = nullptr;
    Component::DropReferences();
}

}  // namespace Fish
