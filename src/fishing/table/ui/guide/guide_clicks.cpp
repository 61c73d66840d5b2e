#include "fishing/table/ui/guide/guide_clicks.h"

#include "fishing/shell/event_center.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/passed_click.h"

namespace Fish {

using namespace Platform;

void GuidePostEventCommon::PassEvent(Pointer event) {
    const PassedClick click(Node(), event);
    // A click that another overlay hands on hit that one, and comes to this one's turn at its own object.
    const Ref<SceneObject> own = click.IsPassedOn() ? Node() : event->currentHit.object;
    for (const UiHit& hit : EventSystem::RaycastAll(event->position)) {
        if (hit.object == own) {
            Guard("answering a guide's click", [&] { OnOwnTurn(); });
        } else {
            click.GiveTo(hit.object);
        }
    }
}

void UIEventPost::OnOwnTurn() {
    if (!_moduleObj) return;
    const Ref<SceneObject> overlay = Node();
    EventCenter::Trigger(Events::EVT_UPGRADE_ON_CLICK_GUIDE, {_moduleObj->Name()});
    if (overlay) overlay->SetActive(false);
    Destroy(overlay);
}

void GuideClickButton::Raise(std::vector<BoundCall> calls, const Chain<>& listeners) {
    for (const BoundCall& call : calls) call();
    listeners();
}

}  // namespace Fish
