#pragma once

#include "framework/core/component_singleton.h"
#include "mahjong/vocabulary.h"
#include "platform/audio/audio_source.h"

namespace Halmora {

/// Plays every clip of the course, one at a time, and follows the play and volume buttons.
///
/// A clip ends when its length has been counted down in frames, not when its source falls silent. One that does not
/// load calls neither callback. A callback may start the next clip.
class DramaAudioPlayer : public VelKit::ComponentSingleton<DramaAudioPlayer> {
public:
    using AudioPrepareComplete = Delegate<void(float audioLength)>;
    using AudioPlayComplete = Callback;

    static constexpr char audioSourceId[] = "dramaAudio";

    void Init();

    /// A clip of the hall's package.
    void PlayDramaAudio(const std::string& path, AudioPrepareComplete start, AudioPlayComplete end);
    /// A segment of a demonstration.
    void PlayDramaAudio(int32_t level, int32_t segmentId, AudioPrepareComplete start, AudioPlayComplete end);
    /// A step of a quiz, counted from 1, from the level's downloaded pack.
    void PlayNormalDramaAudio(int32_t levelId, int32_t step, AudioPrepareComplete start, AudioPlayComplete end);

    /// Drops the clip and its callbacks, also while it is still loading.
    void Stop();
    void Pause();
    void Continue();
    /// It holds for every later clip.
    bool IsMuted() const { return isMuted; }

    void OnUpdate() override;
    void OnDestroy() override;

private:
    static constexpr float kNoClip = -1;

    /// Asked for at each use: entering the fishing game destroys the hall's sources.
    static Ref<Platform::AudioSource> Source();

    void Expect(AudioPrepareComplete start, AudioPlayComplete end);
    void Start(const Ref<Platform::AudioClip>& clip);
    void OnDramaPause(Args args);
    void OnMute(Args args);

    float _audioLength = kNoClip;  ///< Seconds still to play.
    float _audioTime = 0;          ///< Where the clip was paused.
    bool _playing = false;
    bool isMuted = false;
    uint32_t request = 0;  ///< Tells the clip that is wanted now from one that was wanted earlier.
    AudioPrepareComplete _prepareCallback;
    AudioPlayComplete _completeCallback;
};

}  // namespace Halmora
