#include "framework/ui/guides/guides.h"

#include "platform/core/lasting.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/event_system.h"

namespace VelKit {

using namespace Platform;

namespace {

constexpr double kBackgroundDelay = 0.06;

/// One click on its way through overlays, which may hand it to each other. It remembers who has had it.
class PassedClick {
public:
    /// Joins the click that is being handed to the overlay, or else begins one.
    PassedClick(const Ref<SceneObject>& overlay, Ref<PointerEvent> event)
        : event(std::move(event)), served(InHand() ? InHand() : std::make_shared<Objects>()) {
        served->push_back(overlay);
    }

    /// The same click, to be passed on in a later frame, when the pointer's own record has moved on.
    PassedClick Kept() const {
        PassedClick kept = *this;
        kept.event = Make<PointerEvent>(event->position);
        kept.event->pointerId = event->pointerId;
        kept.event->pressPosition = event->pressPosition;
        kept.event->currentHit = event->currentHit;
        kept.event->pressHit = event->pressHit;
        return kept;
    }

    /// What else lies under the pointer, front first.
    std::vector<UiHit> Candidates() const {
        std::vector<UiHit> hits = EventSystem::RaycastAll(event->position);
        std::erase_if(hits,
                      [&](const UiHit& hit) { return hit.object == event->currentHit.object || IsServed(hit.object); });
        return hits;
    }

    void GiveTo(const Ref<SceneObject>& object) const {
        if (!object || IsServed(object)) return;
        served->push_back(object);
        // Each handler is a boundary, so nothing throws past the restoring.
        const auto outer = std::exchange(InHand(), served);
        EventSystem::Run(object, &PointerClickHandler::OnPointerClick, event);
        InHand() = outer;
    }

private:
    using Objects = std::vector<Ref<SceneObject>>;

    static std::shared_ptr<Objects>& InHand() {
        static Lasting<std::shared_ptr<Objects>> served;
        return *served;
    }
    bool IsServed(const Ref<SceneObject>& object) const { return std::ranges::count(*served, object) > 0; }

    Ref<PointerEvent> event;
    std::shared_ptr<Objects> served;
};

Routine ClickLater(Ref<SceneObject> object, PassedClick click) {
    co_await Seconds(kBackgroundDelay);
    click.GiveTo(object);
}

}  // namespace

Ref<Material> ImageGuide::OverlayMaterial() {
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
    static Lasting<RoutineGroup> pending;
    const PassedClick click(Node(), event);
    for (const UiHit& hit : click.Candidates()) {
        const std::string& name = hit.object->Name();
        if (name == NotIncludeStr || name == "ui_btn_touch") continue;
        pending->Start(ClickLater(hit.object, click.Kept()));
        return;
    }
}

}  // namespace VelKit
