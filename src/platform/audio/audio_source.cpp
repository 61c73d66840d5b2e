/*
 * Plays a clip through a voice shared with the mixer's thread. The source keeps the settings, and
 * `ApplySettings` copies them into the current `Playback`, so they outlast it. The mixer's side
 * then turns level and group into the voice's gain. What both threads touch is accessed under the
 * mixer's lock.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixdown.h"
#include "platform/core/math.h"

namespace Platform {

/// The half that the mixer's thread sees.
struct AudioSource::Playback final : Mixdown::Part {
    ~Playback() {
        // Leaving under the lock keeps the mixer from advancing a part whose members are being
        // destroyed.
        const auto lock = Mixdown::Lock();
        Mixdown::Leave(*this);
        voice.reset();
    }

    bool Advance(float) override {
        if (voice->IsFinished()) {
            voice.reset();
            return false;
        }
        // Worked out anew on each advance, so a change to a mixer group reaches sounds that are
        // already playing.
        voice->SetGain(group.IsEmpty() ? level : level * group->Gain());
        return true;
    }

    bool IsOver() const { return !voice || voice->IsFinished(); }

    std::optional<Voice> voice;  ///< Given back to the mixer as soon as it has finished.
    Ref<AudioMixerGroup> group;
    float level = 1;
    bool isPaused = false;
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    if (playback && playback->isPaused) return UnPause();
    AudioOutput::EnsureOpen();

    // Held across calls that lock again, such as `ApplySettings` and the destructor of the
    // playback replaced here, so the lock has to be recursive.
    const auto lock = Mixdown::Lock();
    playback = std::make_unique<Playback>();
    // The start position is used up, so the next play begins at 0 unless it is set again.
    playback->voice.emplace(clip->buffer).Seek(std::exchange(startTime, 0));
    // Comes before the voice starts, so that its first samples already have the right pitch and
    // looping.
    ApplySettings();
    Mixdown::Join(*playback);
    playback->voice->Play();
}

void AudioSource::Pause() {
    if (!playback) return;
    const auto lock = Mixdown::Lock();
    if (playback->IsOver()) return;
    playback->isPaused = true;
    playback->voice->Pause();
}

void AudioSource::UnPause() {
    if (!playback) return;
    const auto lock = Mixdown::Lock();
    if (std::exchange(playback->isPaused, false) && playback->voice) playback->voice->Play();
}

void AudioSource::Stop() {
    playback = nullptr;
    startTime = 0;
}

bool AudioSource::IsPlaying() const {
    if (!playback) return false;
    const auto lock = Mixdown::Lock();
    return !playback->isPaused && !playback->IsOver();
}

float AudioSource::Time() const {
    const auto lock = Mixdown::Lock();
    // Once the sound is over this is the start position, which is 0 unless `SetTime` was called
    // since.
    return playback && !playback->IsOver() ? playback->voice->Position() : startTime;
}

// In a clip of 10 s, 12 becomes 9.9999. Without a clip the position is 0, so the clip has to be
// set first.
void AudioSource::SetTime(float seconds) {
    // The mixer refuses a position at the very end.
    seconds = clip && seconds > 0 ? std::min(seconds, clip->Length() * 0.99999f) : 0;
    const auto lock = Mixdown::Lock();
    if (playback && !playback->IsOver()) return playback->voice->Seek(seconds);
    startTime = seconds;
}

void AudioSource::SetClip(Ref<AudioClip> value) {
    // Setting the same clip again neither interrupts it nor resets its start position.
    if (value != clip) Stop();
    clip = std::move(value);
}

void AudioSource::SetOutputGroup(Ref<AudioMixerGroup> value) {
    outputGroup = std::move(value);
    ApplySettings();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    ApplySettings();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplySettings();
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    ApplySettings();
}

void AudioSource::SetPitch(float value) {
    // Written so that NaN also ends up at the lowest pitch.
    pitch = value > 0.01f ? value : 0.01f;
    ApplySettings();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::ApplySettings() {
    if (!playback) return;
    const auto lock = Mixdown::Lock();
    playback->group = outputGroup;
    // Muting leaves `volume` alone, so it returns when the mute is lifted.
    playback->level = mute ? 0 : volume;
    if (!playback->voice) return;
    playback->voice->SetLooping(loop);
    playback->voice->SetPitch(pitch);
}

}  // namespace Platform
