/*
 * Two toggle buttons that keep their state, show its sprite and announce a click on the bus, where
 * the player and the texts pick it up. A state set from outside goes through `Take` alone, so it
 * announces nothing.
 */
#include "mahjong/features/course/narration/narration_buttons.h"

#include "mahjong/features/course/narration/drama_audio_player.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"

namespace Halmora {

using namespace Platform;

void BaoDianPlayBtn::OnCreate() {
    GetComponent<Button>()->clicked += {this, &BaoDianPlayBtn::OnClick};
    Notification::Listen(ModuleEvent::ChangePlayBtnState, {this, &BaoDianPlayBtn::OnChangeState}, this);
}

void BaoDianPlayBtn::OnClick() {
    using enum BaoDianPlayBtnState;
    const auto before = State;
    Take(before == PAUSE ? PLAY : PAUSE);
    // Sent after the change, so it carries both states: a click in `PAUSE` sends `PAUSE`, `PLAY`,
    // and the narration stops.
    Notification::Trigger(ModuleEvent::DramaPause, {before, State, LevelType});
}

void BaoDianPlayBtn::OnChangeState(Args args) {
    // The buttons of both panels hear this event.
    if (args[0].As<BaodianType>() == LevelType) Take(args[1].As<BaoDianPlayBtnState>());
}

void BaoDianPlayBtn::Take(BaoDianPlayBtnState state) {
    State = state;
    GetComponent<Image>()->SetSprite(At(BtnBgs, int32_t(state)));
}

void BaoDianVolBtn::OnCreate() { GetComponent<Button>()->clicked += {this, &BaoDianVolBtn::OnClick}; }

void BaoDianVolBtn::OnEnable() {
    // The player holds the truth about muting, and this button only mirrors it.
    Take(DramaAudioPlayer::Instance()->IsMuted() ? BaoDianVolBtnState::NORMAL : BaoDianVolBtnState::MUTE);
}

void BaoDianVolBtn::OnClick() {
    using enum BaoDianVolBtnState;
    const auto before = State;
    Take(before == MUTE ? NORMAL : MUTE);
    Notification::Trigger(ModuleEvent::DramaMute, {before, State});
}

void BaoDianVolBtn::Take(BaoDianVolBtnState state) {
    State = state;
    GetComponent<Image>()->SetSprite(At(BtnBgs, int32_t(state)));
}

}  // namespace Halmora
