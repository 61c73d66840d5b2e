/*
 * Refits the object whenever the screen size differs from the one last seen. Adapt tries each kind
 * of component in turn, setting the camera first, as the later scales read the main camera's size.
 */
#include "fishing/table/ui/adapt/adapter.h"

#include "fishing/table/space/view.h"
#include "fishing/table/ui/adapt/design.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr float kPlaneSide = 10;

}  // namespace

void Adapter::OnUpdate() {
    if (seenSize == Screen::Size()) return;
    seenSize = Screen::Size();
    Adapt();
}

void Adapter::Adapt() {
    const Ref<SceneObject> object = Node();
    const float screenRatio = Screen::Size().y / Screen::Size().x;
    const auto mainView = [&] {
        const float height = 2 * Camera::Main()->orthographicSize;
        return Vec2(height / screenRatio, height);
    };

    if (const auto camera = GetComponent<Camera>()) {
        const Vec2 design(View::UIWidth(), View::UIHeight());
        // A 4:3 screen has ratio 0.75 against 0.563, so the height is 0.75 * 1136 = 852 and the
        // whole width fits; a longer screen keeps 640.
        const float height = Design::kRatio > screenRatio ? design.y : screenRatio * design.x;
        camera->orthographicSize = height / (2 * kPixelsPerUnit);
    }
    if (const auto renderer = GetComponent<SpriteRenderer>()) {
        object->SetLocalScale({mainView() / Vec2(renderer->sprite->GetBounds().Size()), 0});
    }
    if (GetComponent<RectTransform>()) object->SetLocalPosition({-Design::CanvasSize("/Canvas") / 2.f, 0});
    if (!Camera::Main()) return;

    // The plane lies in x and z, so the view's height goes to z.
    if (GetComponent<MeshHolder>()) object->SetLocalScale({mainView().x / kPlaneSide, 1, mainView().y / kPlaneSide});
    if (GetComponent<BoxCollider2D>()) {
        // The design area is 11.36 by 6.4 units, and a view of just that size gives scale 1.
        object->SetLocalScale({mainView() / (Vec2(Design::kLongSide, Design::kShortSide) / kPixelsPerUnit), 1});
    }
}

}  // namespace Fish
