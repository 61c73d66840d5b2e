/*
 * Plays one segment by starting its clip and working through its queue of actions. Each side sets
 * its own flag when it is done and calls `TryComplete`, and the later one ends the segment. The
 * player and the timers call back into this object, so it has to cope with calls that come after
 * its destruction.
 */
#include "mahjong/features/course/narration/special_drama.h"

#include "mahjong/features/course/baodian_config_manager.h"
#include "mahjong/features/course/narration/drama_audio_player.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

SpecialDrama::SpecialDrama(SpecialDramaModel model, NarrationText text)
    : _specialDramaModel(std::move(model)), text(std::move(text)) {
    Notification::Listen(ModuleEvent::DramaPause, {this, &SpecialDrama::OnDramaPause}, this);
}

void SpecialDrama::RunAction(DoDramaCallBack end) {
    // Cleared before either side starts, since actions without a wait can finish inside this call.
    _actionComplete = _audioComplete = false;
    _doDramaCallBack = std::move(end);
    PlayDesc();
    for (const auto& model : BaodianConfigManager::GetDramaAction(_specialDramaModel.Level, _specialDramaModel.Id)) {
        _actions.push_back(DramaActionManager::GetDramaAction(model));
    }
    RunOneAction();
}

void SpecialDrama::PlayDesc() {
    text.Show(_specialDramaModel.Desc);
    DramaAudioPlayer::Instance()->PlayDramaAudio(_specialDramaModel.Level, _specialDramaModel.Id,
                                                 {this, &SpecialDrama::OnClipStart}, {this, &SpecialDrama::OnClipEnd});
}

// Scrolling waits for this call because the clip's length is known only once it has loaded.
void SpecialDrama::OnClipStart(float seconds) {
    if (!IsDestroyed()) text.ScrollThrough(seconds);
}

void SpecialDrama::OnClipEnd() {
    _audioComplete = true;
    TryComplete();
}

void SpecialDrama::RunOneAction(const Ref<DramaAction>&) {
    // A segment without actions gets here at once and then waits for its clip alone.
    if (_actions.empty()) {
        _actionComplete = true;
        return TryComplete();
    }
    const Ref<DramaAction> action = std::move(_actions.front());
    _actions.pop_front();
    // An action without a wait has run the next ones by now, and one of those may be waiting.
    if (const auto timer = action->DoAction({this, &SpecialDrama::RunOneAction})) wait = timer;
}

void SpecialDrama::TryComplete() {
    if (IsDestroyed() || !_actionComplete || !_audioComplete) return;
    // Keeps the segment alive while the callback runs, even if its owner lets go of it there.
    const Ref<SpecialDrama> self = this;
    _doDramaCallBack(self);
    DestroyNow(self);
}

// Leaves the clip to the player, which may still report its end; `TryComplete` ignores that.
void SpecialDrama::DropReferences() {
    Notification::RemoveAll(this);
    // `wait` is not cleared when its timer fires, so it may name one that is over.
    if (Timer::IsRunning(wait)) Timer::DestroyTimer(wait);
    wait = nullptr;
    text.StopScrolling();
    _actions.clear();
    _doDramaCallBack = nullptr;
    Object::DropReferences();
}

}  // namespace Halmora
