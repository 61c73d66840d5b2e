/*
 * Folds the debug command panel and lets it be dragged: a press notes the position, and a drag
 * event moves the parts by the distance since the last one.
 */
#include "fishing/table/ui/widgets/net_gm_ui.h"

#include "fishing/shell/game_logger.h"
#include "platform/ui/rect_transform.h"

namespace Fish {

using Platform::RectTransform;

void NetGmUI::OnReduceButton() {
    isExpanded = !isExpanded;
    for (const Ref<SceneObject>& part : {input->Node(), output, bC, bcl}) part->SetActive(isExpanded);
}

void NetUIDrag::OnStart() {
    for (const char* name : {"InputField", "outputField", "ButtonClear", "ButtonClose", "ButtonReduce", "buttonDrag"}) {
        parts.push_back(RectTransform::Of(Node()->Parent()->Get(name)));
    }
}

void NetUIDrag::OnPointerDown(Pointer event) {
    GameLogger::Log("donw");
    lastPosition = event->position;
    isDragging = true;
}

void NetUIDrag::OnDrag(Pointer event) {
    if (!isDragging) return;
    // The exchange stores the new position and gives the old: from (100, 50) to (110, 45) the
    // parts move by (10, -5).
    const Vec2 movement = event->position - std::exchange(lastPosition, event->position);
    for (const Ref<RectTransform>& part : parts) part->SetAnchoredPosition(part->AnchoredPosition() + movement);
}

void NetUIDrag::DropReferences() {
    parts.clear();
    Component::DropReferences();
}

}  // namespace Fish
