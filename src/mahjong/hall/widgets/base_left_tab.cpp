/*
 * Drives a tab whose toggle decides which of two labels shows. SetParam fills the tab through
 * _RefreshUI; a change of the toggle passes through OnToggle to OnClickTab, which plays the sound,
 * runs the callback and updates the labels. SetSelect takes the same path with isSimulatedClick
 * raised, which mutes the sound.
 */
#include "mahjong/hall/widgets/base_left_tab.h"

#include "framework/audio/audio_manager.h"
#include "mahjong/hall/config/mj_audio_config.h"

namespace Halmora {

using namespace Platform;

void BaseLeftTab::OnCreate() {
    HostUIBase::OnCreate();
    selOnText->Node()->SetActive(true);
    selOffText->Node()->SetActive(true);
    if (redPoint) redPoint->Hide();
    toggle->valueChanged.Clear();
    toggle->valueChanged += {this, &BaseLeftTab::OnToggle};
}

void BaseLeftTab::SetParam(const Value& objs) {
    param = objs.As<Param>();
    _RefreshUI();
}

void BaseLeftTab::_RefreshUI() {
    toggle->SetGroup(param.toggleGroup);
    selOnText->SetText(param.title);
    selOffText->SetText(param.title);
    ShowSelectState();

    if (!redPoint) return;
    redPoint->Node()->SetActive(param.isRed);
    if (param.isRed) redPoint->RefreshUI({param.isRed, param.redNum});
}

void BaseLeftTab::OnToggle(bool isOn) {
    // The flag is lowered only after OnClickTab, which reads it to decide on the sound.
    OnClickTab(isOn);
    isSimulatedClick = false;
}

void BaseLeftTab::OnClickTab(bool isOn) {
    // isChange still holds the previous state here, so a tab that is already on stays silent.
    if (isOn && !isChange && !isSimulatedClick) {
        VelKit::AudioManager::Instance()->StartPlayEffectAudio(MJAudioConfig::COMMON_DECORATION_TAB);
    }
    isChange = isOn;
    if (param.onSelCbFun) param.onSelCbFun(this, isOn);
    ShowSelectState();
}

void BaseLeftTab::SetSelect(bool) {
    isSimulatedClick = true;
    toggle->OnPointerClick(Make<PointerEvent>());
    ShowSelectState();
}

void BaseLeftTab::ShowSelectState() {
    selOnText->Node()->SetActive(toggle->IsOn());
    selOffText->Node()->SetActive(!toggle->IsOn());
}

}  // namespace Halmora
