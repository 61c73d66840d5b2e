/*
 * Runs one tab of a toggle group from shared data. SetParam marks the tab as on if its index is
 * the selected one, and Refresh carries that into the toggle and labels. Later changes of the
 * toggle reach OnToggle, which swaps the labels and, on a turn from off to on, triggers
 * ToggleEvent with the data and plays the tab sound.
 */
#include "mahjong/hall/widgets/common_left_tab_host.h"

#include "framework/audio/audio_manager.h"
#include "framework/core/logging.h"
#include "mahjong/hall/config/mj_audio_config.h"
#include "mahjong/hall/player/mj_red_point_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/toggle.h"

namespace Halmora {

using namespace Platform;

void CommonLeftTabHost::OnStart() {
    GetUIComponent<Toggle>("ui_toggle")->valueChanged += {this, &CommonLeftTabHost::OnToggle};
}

void CommonLeftTabHost::SetParam(const Value& objs) {
    Tabdata = objs.As<std::shared_ptr<CommonLeftTabHostData>>();
    VelKit::VAZizev::Log("CommonLeftTabHost: {0}", Require(Tabdata, "The tab's data").name);
    if (Tabdata->index == Tabdata->selectIndex) isOn = true;
    Refresh();
    if (!Tabdata->tag.empty()) MJRedPointManager::Instance()->CreateRedUI(Item("ui_img_red"), Tabdata->tag);
}

void CommonLeftTabHost::Refresh() {
    const auto toggle = GetUIComponent<Toggle>("ui_toggle");
    toggle->SetGroup(Tabdata->group);
    for (const char* label : {"ui_text_on", "ui_text_off"}) GetUIComponent<Label>(label)->SetText(Tabdata->name);
    toggle->SetOn(isOn);
    // With isChange already equal to isOn, the direct OnToggle call below only sets the labels,
    // without event or sound.
    isChange = isOn;
    OnToggle(isOn);
}

void CommonLeftTabHost::OnToggle(bool state) {
    if (state && !isChange) {
        Notification::Trigger(ToggleEvent(), {Tabdata});
        VelKit::AudioManager::Instance()->StartPlayEffectAudio(MJAudioConfig::COMMON_DECORATION_TAB);
    }
    isChange = state;
    state ? ShowNode("ui_text_on") : HideNode("ui_text_on");
    state ? HideNode("ui_text_off") : ShowNode("ui_text_off");
}

}  // namespace Halmora
