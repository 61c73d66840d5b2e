#include "framework/core/util.h"
#include "framework/ui/debounced_click.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/events/event_system.h"

// Clicks and other pointer events.
namespace VelKit {

using namespace Platform;

namespace {

constexpr char kClickSound[] = "Assets/AssetsMJ/ABRes/Audio/Common/button_click_sound.wav";

void PassBelow(const Ref<PointerEvent>& data, const std::string& bottomName, auto handlerKind) {
    const Ref<SceneObject> current = data->currentHit.object;
    for (const UiHit& hit : EventSystem::RaycastAll(data->position)) {
        if (hit.object->Name() == bottomName) return;
        if (current.IsEmpty() || hit.object->Name() != current->Name()) EventSystem::Run(hit.object, handlerKind, data);
    }
}

}  // namespace

int64_t& Util::LastClickTime() {
    // Until the first accepted click, the debounce counts from the class's first use.
    static int64_t time = GetTime();
    return time;
}

void Util::AddButtonListener(Node trans, Callback clickEvent, const Value&, float interval) {
    LastClickTime();  // A binding is a use of the class, and its clicks count from there at the latest.
    BindDebouncedClick(trans, std::move(clickEvent), interval, LastClickTime, kClickSound);
}

void Util::PassEvent(const Ref<PointerEvent>& data, Text bottomName) {
    PassBelow(data, bottomName, &PointerEnterHandler::OnPointerEnter);
    PassBelow(data, bottomName, &SubmitHandler::OnSubmit);
}

}  // namespace VelKit
