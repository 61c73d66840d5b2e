/*
 * Decides where a click on a tutorial overlay goes. The overlays that take clicks through a hole
 * compare the position with the target's last measured corners, then pass the click on through a
 * PassedClick. The background has no such test and passes its click on after a short delay.
 */
#include "framework/ui/guides/guides.h"

#include "platform/core/lasting.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/passed_click.h"

namespace VelKit {

using namespace Platform;

namespace {

constexpr double kBackgroundDelay = 0.06;

// Both parameters are taken by value: the routine resumes after its caller has returned, when
// references would dangle.
Routine ClickLater(Ref<SceneObject> object, PassedClick click) {
    co_await Seconds(kBackgroundDelay);
    click.GiveTo(object);
}

}  // namespace

Ref<Material> ImageGuide::OverlayMaterial() {
    // Looked up once and then kept. A material assigned beforehand wins over the image's own.
    if (!material) material = GetComponent<Image>()->GetMaterial();
    return material;
}

Vec2 GuideBase::WorldToCanvasPos(CanvasRef targetCanvas, Vec3 worldPoint) {
    return ScreenToCanvasPos(targetCanvas, RectTransform::WorldToScreen(worldPoint, targetCanvas->EventCamera()));
}

void RectGuide::OnPointerClick(const Ref<PointerEvent>& event) {
    if (!IsInHole(event->position)) return;
    const PassedClick click(Node(), event);
    for (const UiHit& hit : click.Candidates()) click.GiveTo(hit.object);
}

void RectGuideMask::SetClickCall(Callback inHole, Callback elsewhere) {
    clickCall = std::move(inHole);
    maskCall = std::move(elsewhere);
}

void RectGuideMask::OnPointerClick(const Ref<PointerEvent>& event) {
    if (!canTouch || !IsInHole(event->position)) {
        if (maskCall) maskCall();
        return;
    }
    const PassedClick click(Node(), event);
    if (clickCall) clickCall();
    const std::vector<UiHit> hits = click.Candidates();
    if (!hits.empty()) click.GiveTo(EventSystem::FindHandler<PointerClickHandler>(hits.front().object));
}

void BGPassEvent::OnPointerClick(const Ref<PointerEvent>& event) {
    // One group serves all backgrounds and belongs to none of them, so a waiting click does not
    // end with the component that started it.
    static Lasting<RoutineGroup> pending;
    const PassedClick click(Node(), event);
    for (const UiHit& hit : click.Candidates()) {
        const std::string& name = hit.object->Name();
        // A skipped name moves the search to the next hit, and with none left the click goes
        // nowhere.
        if (name == NotIncludeStr || name == "ui_btn_touch") continue;
        pending->Start(ClickLater(hit.object, click.Kept()));
        return;
    }
}

}  // namespace VelKit
