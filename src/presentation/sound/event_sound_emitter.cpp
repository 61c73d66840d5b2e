/*
 * Plays a sound event by its path, through a description found for that path and an instance made
 * from it at the first play. Lookup caches the description and the parameter IDs, and SetEventNmae
 * runs it again for a new path. Play makes or reuses the instance, sets its parameters and volume,
 * and starts it. Stop gives the instance up, so the next Play has to make a new one.
 */
#include "presentation/sound/event_sound_emitter.h"

#include <chrono>
#include <thread>

#include "platform/core/text.h"

namespace EventSound {

using namespace Platform;

void EventSoundEmitter::OnStart() {
    if (!Preload) return;
    Lookup();
    eventDescription.LoadSampleData();
    SoundEvents::Update();
    // This wait blocks the calling thread, and ends on any state other than Loading.
    while (eventDescription.GetSampleLoadingState() == SampleLoadingState::Loading) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void EventSoundEmitter::Lookup() {
    eventDescription = SoundEvents::GetEvent(Event);
    if (!eventDescription.IsValid()) return;
    for (ParamRef& parameter : Params) parameter.ID = eventDescription.FindParameter(parameter.Name);
}

void EventSoundEmitter::SetEventNmae(const std::string& value) {
    if (value == Event) return;
    // This asks the old description, before Lookup replaces it. A loop is stopped here, while a
    // one-shot stays held until Play sees that instanceEvent differs from Event.
    isOneshot = eventDescription.IsOneshot();
    if (!isOneshot) Stop();
    Event = Trim(value);
    Lookup();
}

void EventSoundEmitter::Play(float initVolume) {
    if ((TriggerOnce && hasTriggered) || Event.empty()) return;
    if (!eventDescription.IsValid()) Lookup();
    if (!ToLower(Event).starts_with(SnapshotString)) isOneshot = eventDescription.IsOneshot();

    // A one-shot that the emitter still holds from another path must not be restarted in place of this event.
    if (isOneshot || instanceEvent != Event) ReleaseInstance();
    if (!instance.IsValid()) {
        instance = eventDescription.CreateInstance();
        instanceEvent = Event;
        if (eventDescription.Is3D()) instance.AttachTo(Node());
    }

    for (const ParamRef& parameter : Params) instance.SetParameter(parameter.ID, parameter.Value);
    if (initVolume > -1) instance.SetVolume(initVolume);
    instance.Start();
    hasTriggered = true;
}

void EventSoundEmitter::Stop() {
    instance.Stop(AllowFadeout ? StopMode::AllowFadeout : StopMode::Immediate);
    ReleaseInstance();
}

// The member is already empty when Release runs, so the next Play finds no instance and makes one.
void EventSoundEmitter::ReleaseInstance() { std::exchange(instance, {}).Release(); }

bool EventSoundEmitter::IsPlaying() {
    if (!instance.IsValid()) return true;
    playbackState = instance.GetPlaybackState();
    return playbackState != PlaybackState::Stopped;
}

void EventSoundEmitter::SetParameter(const std::string& name, float value, bool ignoreSeekSpeed) {
    instance.SetParameter(name, value, ignoreSeekSpeed);
}

void EventSoundEmitter::SetParameter(ParameterId id, float value, bool ignoreSeekSpeed) {
    instance.SetParameter(id, value, ignoreSeekSpeed);
}

void EventSoundEmitter::SetVolume(float value) {
    if (IsPlaying()) instance.SetVolume(value);
}

void EventSoundEmitter::OnDestroy() {
    // After OnQuit has set the flag, neither the instance nor the sample data is touched.
    if (isQuitting) return;
    instance.Detach();
    if (isOneshot && eventDescription.IsValid()) ReleaseInstance();
    if (Preload) eventDescription.UnloadSampleData();
}

}  // namespace EventSound
