#include "framework/audio/audio_manager.h"
#include "framework/core/serialize_data.h"
#include "framework/core/util.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/widgets/button.h"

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
    static int64_t time = 0;
    return time;
}

void Util::AddButtonListener(Node trans, Callback clickEvent, const Value&, float interval) {
    if (!trans) return;
    const auto button = trans->GetOrAddComponent<Button>();
    button->clicked.Clear();
    button->clicked += [clickEvent, interval] {
        if (interval * 1000 >= static_cast<float>(GetTime() - LastClickTime())) return;
        if (clickEvent) clickEvent();
        LastClickTime() = GetTime();
        if (SerializeData::GetFloat(SettingKeys::kSfxVolume, 1) <= 0) return;
        if (const auto audio = AudioManager::Instance()) audio->StartPlayEffectAudio(kClickSound);
    };
}

void Util::PassEvent(const Ref<PointerEvent>& data, Text bottomName) {
    PassBelow(data, bottomName, &PointerEnterHandler::OnPointerEnter);
    PassBelow(data, bottomName, &SubmitHandler::OnSubmit);
}

}  // namespace VelKit
