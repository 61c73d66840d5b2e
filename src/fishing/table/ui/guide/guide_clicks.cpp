#include "fishing/table/ui/guide/guide_clicks.h"

#include <unordered_set>

#include "fishing/shell/event_center.h"
#include "platform/core/lasting.h"
#include "platform/ui/events/event_system.h"

namespace Fish {

using namespace Platform;

void GuidePostEventCommon::PassEvent(Pointer event) {
    // Overlays that get the click from another share the record of who has had it.
    static Lasting<std::unordered_set<Ref<SceneObject>>> served;
    const bool isFirst = served->empty();
    const Ref<SceneObject> own = isFirst ? event->currentHit.object : Node();
    const std::vector<UiHit> hits = EventSystem::RaycastAll(event->position);
    served->insert({own, Node()});

    for (const UiHit& hit : hits) {
        if (hit.object == own) {
            Guard("answering a guide's click", [&] { OnOwnTurn(); });
        } else if (served->insert(hit.object).second) {
            EventSystem::Run(hit.object, &PointerClickHandler::OnPointerClick, event);
        }
    }
    if (isFirst) served->clear();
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
