/*
 * Gives a button one click handler that drops clicks coming too soon after the last accepted one.
 */
#include "framework/ui/debounced_click.h"

#include "framework/audio/audio_manager.h"
#include "framework/core/serialize_data.h"
#include "framework/core/util.h"
#include "platform/ui/widgets/button.h"

namespace VelKit {

void BindDebouncedClick(const Ref<SceneObject>& node, Callback action, float interval, LastClick lastClick,
                        const char* sound) {
    if (!node) return;
    const auto button = node->GetOrAddComponent<Platform::Button>();
    button->clicked.Clear();
    // The `sound` pointer is kept as it is, so its text must outlive the handler, as a string
    // literal does.
    button->clicked += [action, interval, lastClick, sound] {
        // Seconds against milliseconds: with an interval of 0.5, a click 500 after the last is
        // dropped and one 501 after it passes.
        if (interval * 1000 >= static_cast<float>(Util::GetTime() - lastClick())) return;
        if (action) action();
        lastClick() = Util::GetTime();
        if (SerializeData::GetFloat(SettingKeys::kSfxVolume, 1) <= 0) return;
        if (const auto audio = AudioManager::Instance()) audio->StartPlayEffectAudio(sound);
    };
}

}  // namespace VelKit
