/*
 * Plays a particle effect where the pointer goes down. OnUpdate places the particles and marks the
 * press, and OnLateUpdate plays them unless colliderTouched was set meanwhile, then clears both
 * flags. Waiting until then lets a touch handler that runs later in the frame still prevent the
 * effect.
 */
#include "fishing/table/ui/widgets/ui_touch_effect.h"

#include "fishing/shell/event_center.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/core/lasting.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace Fish {

using namespace Platform;

namespace {

Ref<UITouchEffect>& Live() {
    static Lasting<Ref<UITouchEffect>> live;
    return *live;
}

}  // namespace

Ref<UITouchEffect> UITouchEffect::inst() { return Live(); }

void UITouchEffect::OnCreate() { Live() = this; }

void UITouchEffect::OnStart() { particle = Node()->Child(0)->GetComponent<ParticleSystem>(); }

void UITouchEffect::OnUpdate() {
    if (!Input::PointerWentDown()) return;
    if (!uiCamera) {
        if (const Ref<SceneObject> layer = Scene::Find("UIManager")) uiCamera = layer->GetComponent<Camera>();
        if (!uiCamera) return;
    }
    const Vec2 point = uiCamera->ScreenToWorldPoint({Input::PointerPosition(), 0});
    // Only x and y follow the pointer; the particles keep their own z.
    particle->Node()->SetPosition({point, particle->Node()->Position().z});
    mouseButtonDown = true;
}

void UITouchEffect::OnLateUpdate() {
    if (mouseButtonDown && !colliderTouched) particle->Play();
    if (Input::PointerWentUp()) EventCenter::Trigger(Events::EVT_TOUCH_UP);
    mouseButtonDown = colliderTouched = false;
}

void UITouchEffect::OnDestroy() {
    // A newer effect may have taken the place already, and must stay.
    if (Live() == this) Live() = nullptr;
}

}  // namespace Fish
