/*
 * Runs the course's narration through one exclusive audio source. A request passes through
 * `Expect`, which stops the old clip and stores the new callbacks, and the loaded clip then goes
 * to `Start`. From there `OnUpdate` counts down the time left and reports the end. The buttons act
 * on the player only through the two events that `Init` listens to.
 */
#include "mahjong/features/course/narration/drama_audio_player.h"

#include "framework/assets/mj_asset.h"
#include "framework/audio/audio_mixer_manager.h"
#include "framework/audio/audio_source_manager.h"
#include "framework/core/logging.h"
#include "mahjong/features/course/baodian_module.h"
#include "mahjong/features/course/course_names.h"
#include "platform/core/clock.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void DramaAudioPlayer::Init() {
    Notification::Listen(ModuleEvent::DramaPause, {this, &DramaAudioPlayer::OnDramaPause}, this);
    Notification::Listen(ModuleEvent::DramaMute, {this, &DramaAudioPlayer::OnMute}, this);
}

void DramaAudioPlayer::OnDestroy() {
    Notification::RemoveAll(this);
    _prepareCallback = nullptr;
    _completeCallback = nullptr;
    ComponentSingleton::OnDestroy();
}

Ref<AudioSource> DramaAudioPlayer::Source() {
    return AudioSourceManager::Instance()->GetExclusiveAudioSource(audioSourceId);
}

void DramaAudioPlayer::PlayDramaAudio(const std::string& path, AudioPrepareComplete start, AudioPlayComplete end) {
    // Must come before the load, because it raises `request`, which the lambda then captures. If
    // clip A is asked for as 1 and B as 2, A arrives late, finds 2 and is dropped.
    Expect(std::move(start), std::move(end));
    MJAsset::LoadAudioAsset(path, [self = Ref(this), wanted = request](const MJAsset::Handle& handle) {
        if (self && self->request == wanted) self->Start(handle->AssetAs<AudioClip>());
    });
}

void DramaAudioPlayer::PlayDramaAudio(int32_t level, int32_t segmentId, AudioPrepareComplete start,
                                      AudioPlayComplete end) {
    PlayDramaAudio(fmt::format("{}Audio/level{}/{}.mp3", kCourseFolder, level, segmentId), std::move(start),
                   std::move(end));
}

void DramaAudioPlayer::PlayNormalDramaAudio(int32_t levelId, int32_t step, AudioPrepareComplete start,
                                            AudioPlayComplete end) {
    Expect(std::move(start), std::move(end));
    Ref<AudioClip> clip;
    try {
        // Level 7, step 2 gives "7/7-2.mp3" in the folder of the packs.
        clip =
            AudioClip::FromFile(fmt::format("{0}{1}/{1}-{2}.mp3", BaodianModule::LocalAudioFilePath(), levelId, step));
    } catch (const Error& error) {
        // The old clip is stopped already and `_playing` stays false, so the countdown does not
        // run for the clip that failed.
        return VAZizev::LogWarning("The narration does not load: {0}", error.what());
    }
    Start(clip);
}

void DramaAudioPlayer::Expect(AudioPrepareComplete start, AudioPlayComplete end) {
    Stop();
    _prepareCallback = std::move(start);
    _completeCallback = std::move(end);
}

void DramaAudioPlayer::Start(const Ref<AudioClip>& clip) {
    const auto mixer = AudioMixerManager::Instance();
    // Set at each start, as the source may not be the one that was muted.
    Source()->SetMute(isMuted);
    AudioSourceManager::Instance()->FinishClipLoadAndPlay(Source(), clip, false,
                                                          mixer->GetAudioMixerGroupByType(AudioMixerGroupType::OTHER));
    _audioLength = clip->Length();
    _audioTime = 0;
    _playing = true;
    VAZizev::Log("_audioLength:{0}", _audioLength);
    // Emptied before the call, so that it runs once and a callback that asks for another clip does
    // not lose the one it stores.
    if (const auto started = std::exchange(_prepareCallback, nullptr)) started(_audioLength);
}

void DramaAudioPlayer::OnUpdate() {
    // The countdown is skipped while paused: with 1.2 seconds left at the pause, 1.2 are left on
    // resuming.
    if (!_playing || (_audioLength -= Clock::DeltaTime()) > 0) return;
    // The state is settled before the callback, which may start the next clip and set it anew.
    _playing = false;
    _audioLength = kNoClip;
    if (const auto ended = std::exchange(_completeCallback, nullptr)) ended();
}

void DramaAudioPlayer::Stop() {
    // Makes a load that is still under way outdated.
    ++request;
    _playing = false;
    _audioLength = kNoClip;
    _prepareCallback = nullptr;
    _completeCallback = nullptr;
    Source()->Stop();
    Source()->SetClip(nullptr);
}

void DramaAudioPlayer::Pause() {
    _audioTime = Source()->Time();
    VAZizev::Log("Pause, _audioSource.time:{0}", _audioTime);
    Source()->Pause();
    _playing = false;
}

void DramaAudioPlayer::Continue() {
    // Without a clip, as after `Stop`, there is nothing to resume.
    if (_playing || !Source()->Clip()) return;
    VAZizev::Log("Continue, _audioSource.time:{0}", _audioTime);
    Source()->SetTime(_audioTime);
    Source()->Play();
    _playing = true;
}

void DramaAudioPlayer::OnDramaPause(Args args) {
    // Negative means that no clip has started or the last one has run out. The level type is not
    // looked at, since only one clip plays at a time.
    if (_audioLength < 0) return;
    args[1].As<BaoDianPlayBtnState>() == BaoDianPlayBtnState::PLAY ? Pause() : Continue();
}

void DramaAudioPlayer::OnMute(Args args) {
    // `NORMAL` is what the next click would bring back, so the sound is off now.
    isMuted = args[1].As<BaoDianVolBtnState>() == BaoDianVolBtnState::NORMAL;
    Source()->SetMute(isMuted);
}

}  // namespace Halmora
