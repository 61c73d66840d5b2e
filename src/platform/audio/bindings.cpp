#include "platform/audio/audio_source.h"
#include "platform/audio/sound_listener.h"
#include "platform/core/describe.h"

namespace Platform {

void DescribeAudio() {
    Describe<AudioClip>("AudioClip").Property("name", &AudioClip::Name).Property("length", &AudioClip::Length);
    Describe<AudioMixerGroup>("AudioMixerGroup").Property("name", &AudioMixerGroup::Name);
    Describe<AudioMixer>("AudioMixer")
        .Method("FindMatchingGroups", &AudioMixer::FindMatchingGroups)
        .Method("SetFloat", &AudioMixer::SetFloat)
        .Method("GetFloat", &AudioMixer::GetFloat);
    Describe<AudioSource, Component>("AudioSource")
        .Field("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Field("outputGroup", &AudioSource::outputGroup, &AudioSource::SetOutputGroup)
        .Field("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Field("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Field("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Property("time", &AudioSource::Time, &AudioSource::SetTime)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
    Describe<SoundListener, Component>("SoundListener");
}

static const Bindings kBindings(DescribeAudio);

}  // namespace Platform
