#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

namespace Platform {

/// Plays one clip at a time, on its own clock: neither the frames nor the time scale hold it up. It stops when it is
/// disabled.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    bool playOnAwake = true;  ///< Plays whenever it is enabled.

    /// Goes on after a pause; otherwise starts anew, from the position last set. Without a clip it does nothing.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;

    /// The position in the clip, in seconds.
    float Time() const;
    void SetTime(float seconds);

    const Ref<AudioClip>& Clip() const { return clip; }
    /// Another clip stops what is playing.
    void SetClip(Ref<AudioClip> value);
    const Ref<AudioMixerGroup>& OutputGroup() const { return outputGroup; }
    void SetOutputGroup(Ref<AudioMixerGroup> value);
    bool IsLooping() const { return loop; }
    void SetLoop(bool value);
    /// A muted source plays on, unheard.
    bool IsMuted() const { return mute; }
    void SetMute(bool value);
    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// 2 plays twice as fast, and an octave higher.
    void SetPitch(float value);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend void DescribeAudio();
    struct Playback;

    void ApplySettings();

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputGroup;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;

    float startTime = 0;
    std::unique_ptr<Playback> playback;
};

}  // namespace Platform
