/*
 * Gives the playing panels a shared narration target and silences the background music while one
 * is enabled.
 */
#include "mahjong/features/course/play/play_panel.h"

#include "framework/audio/audio_manager.h"
#include "mahjong/features/course/narration/drama_audio_player.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void PlayPanel::OnCreate() {
    CourseWindow::OnCreate();
    narration = {GetUIComponent<Label>("ui_txt_answer"), GetUIComponent<ScrollView>("ui_ScrollView")};
}

void PlayPanel::OnEnable() {
    CourseWindow::OnEnable();
    AudioManager::Instance()->StopBgAudio();
}

void PlayPanel::OnDisable() {
    CourseWindow::OnDisable();
    // The test lets the panel be disabled when there is no audio manager to call.
    if (const auto audio = AudioManager::Instance()) audio->PlayBgAudio();
}

void PlayPanel::OnDestroy() {
    // The call is virtual, so BaodianTilesSpecial also destroys its segments here, before the base
    // window's own teardown.
    StopNarration();
    CourseWindow::OnDestroy();
}

void PlayPanel::StopNarration() {
    narration.StopScrolling();
    if (const auto player = DramaAudioPlayer::Instance()) player->Stop();
}

}  // namespace Halmora
