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
    PassedClick(const Ref<SceneObject>& overlay, Ref<PointerEvent> event)
        : event(std::move(event)), isOutermost(Served().empty()) {
        Served().push_back(overlay);
    }
    PassedClick(const PassedClick&) = delete;
    ~PassedClick() {
        if (isOutermost) Served().clear();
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
        Served().push_back(object);
        EventSystem::Run(object, &PointerClickHandler::OnPointerClick, event);
    }

private:
    static std::vector<Ref<SceneObject>>& Served() {
        static Lasting<std::vector<Ref<SceneObject>>> served;
        return *served;
    }
    static bool IsServed(const Ref<SceneObject>& object) { return std::ranges::count(Served(), object) > 0; }

    Ref<PointerEvent> event;
    bool isOutermost;
};

Routine ClickLater(Ref<SceneObject> object, Ref<PointerEvent> event) {
    co_await Seconds(kBackgroundDelay);
    EventSystem::Run(object, &PointerClickHandler::OnPointerClick, event);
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
    const std::vector<UiHit> hits = EventSystem::RaycastAll(event->position);
    // Looking only behind itself keeps two backgrounds from trading the click for ever.
    const auto own = std::ranges::find(hits, Node(), &UiHit::object);
    const auto next = std::find_if(own == hits.end() ? hits.begin() : own + 1, hits.end(), [&](const UiHit& hit) {
        const std::string& name = hit.object->Name();
        return hit.object != event->currentHit.object && name != NotIncludeStr && name != "ui_btn_touch";
    });
    if (next != hits.end()) pending->Start(ClickLater(next->object, event));
}

}  // namespace VelKit
