/*
 * Describes the audio types, with their members, under fixed names. A static object at the end
 * hands `DescribeAudio` over while the program's statics are being initialised, and that function
 * calls the one for sound events. Some of the names differ from those in C++, so renaming a class
 * here does not rename what is described.
 */
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_events.h"
#include "platform/audio/sound_listener.h"
#include "platform/core/describe.h"
#include "platform/scene/scene_object.h"

namespace Platform {

static void DescribeSoundEvents() {
    // Enumerators are listed by hand, so a new one has to be added here to be described.
    DescribeEnum<PlaybackState>("SoundPlaybackState", {{"Playing", PlaybackState::Playing},
                                                       {"Stopping", PlaybackState::Stopping},
                                                       {"Stopped", PlaybackState::Stopped}});
    DescribeEnum<StopMode>("SoundStopMode",
                           {{"AllowFadeout", StopMode::AllowFadeout}, {"Immediate", StopMode::Immediate}});
    // The braced values line up with a method's last parameters, so a change to such a signature
    // has to be matched here.
    Describe<EventInstance>("SoundEventInstance")
        .Property("isValid", &EventInstance::IsValid)
        .Property("playbackState", &EventInstance::GetPlaybackState)
        .Method("Start", &EventInstance::Start)
        .Method("Stop", &EventInstance::Stop, {StopMode::AllowFadeout})
        .Method("Release", &EventInstance::Release)
        .Method("SetPaused", &EventInstance::SetPaused)
        .Method("SetVolume", &EventInstance::SetVolume)
        .Method("SetParameter",
                [](EventInstance& self, std::string_view name, float value, bool ignoreSeekSpeed) {
                    // The lambda settles that the parameter is given by name, and drops whatever
                    // the call may return.
                    self.SetParameter(name, value, ignoreSeekSpeed);
                },
                {false})
        .Method("GetParameter", &EventInstance::GetParameter)
        .Method("SetPosition", &EventInstance::SetPosition)
        .Method("AttachTo", &EventInstance::AttachTo)
        .Method("Detach", &EventInstance::Detach);
    Describe<EventDescription>("SoundEventDescription")
        .Property("isValid", &EventDescription::IsValid)
        .Property("isOneshot", &EventDescription::IsOneshot)
        .Property("is3D", &EventDescription::Is3D)
        .Method("LoadSampleData", &EventDescription::LoadSampleData)
        .Method("UnloadSampleData", &EventDescription::UnloadSampleData)
        .Method("CreateInstance", &EventDescription::CreateInstance);
    // These are free functions, so they are described as static methods and need no object.
    DescribeNamespace("SoundEvents")
        .StaticMethod("LoadBank", &SoundEvents::LoadBank, {false})
        .StaticMethod("UnloadBank", &SoundEvents::UnloadBank)
        .StaticMethod("GetEvent", &SoundEvents::GetEvent);
}

void DescribeAudio() {
    // Both are given with a getter alone, and the sample buffer is left out.
    Describe<AudioClip>("AudioClip").Property("name", &AudioClip::Name).Property("length", &AudioClip::Length);
    Describe<AudioMixerGroup>("AudioMixerGroup").Property("name", &AudioMixerGroup::Name);
    // `AddGroup` is not among the methods, so new groups come from C++ code or from the importer.
    Describe<AudioMixer>("AudioMixer")
        .Method("FindMatchingGroups", &AudioMixer::FindMatchingGroups)
        .Method("SetFloat", &AudioMixer::SetFloat)
        .Method("GetFloat", &AudioMixer::GetFloat);
    // Private members are named here, which compiles only because `AudioSource` declares
    // `DescribeAudio` its friend. Moving these lines into another function would need a friend
    // declaration for that one. The fields with a setter need it, as a bare write would not reach
    // a running playback; `playOnAwake` is only read on enabling and does without. The time is a
    // property because it is worked out from the voice.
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
    // Described by its name and base alone, with no members of its own.
    Describe<SoundListener, Component>("SoundListener");
    DescribeSoundEvents();
}

static const Bindings kBindings(DescribeAudio);

}  // namespace Platform
