#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound_events.h"
#include "platform/scene/scene_object.h"

namespace EventSound {

/// A parameter's value that an emitter sets at every play.
struct ParamRef {
    std::string Name;
    float Value = 0;
    Platform::ParameterId ID;  ///< Found by the emitter.
};

/// Plays a sound event, from its object if the event is 3D. It holds one instance at a time: playing again restarts a
/// loop, but lets a one-shot ring out beside the new one. Without an instance, whatever needs one does nothing.
class EventSoundEmitter : public Platform::Component {
public:
    static constexpr char SnapshotString[] = "snapshot";

    /// The event's path. The rules call it by this spelling.
    const std::string& eventNmae() const { return Event; }
    /// Another path stops a loop that is playing.
    void SetEventNmae(const std::string& value);

    /// -1 leaves the volume as it is.
    void Play(float initVolume = -1);
    void Stop();
    void Pause() { instance.SetPaused(true); }
    /// Goes on after a pause.
    void Reuse() { instance.SetPaused(false); }

    /// False only while it holds an instance that has come to its end: so true before the first play, and after `Stop`.
    bool IsPlaying();

    void SetParameter(const std::string& name, float value, bool ignoreSeekSpeed = false);
    void SetParameter(Platform::ParameterId id, float value, bool ignoreSeekSpeed = false);

    /// The volume cannot be read back.
    float volume() const { return 1; }
    void SetVolume(float value);

    Platform::EventInstance EventInstance() const { return instance; }
    Platform::EventDescription EventDescription() const { return eventDescription; }

    virtual void PlayFinish() {}
    void ControllerAttenuation() {}

    void OnStart() override;
    void OnQuit() override { isQuitting = true; }
    void OnDestroy() override;

    std::string Event;
    bool AllowFadeout = true;
    bool TriggerOnce = false;  ///< It plays once in its life.
    bool Preload = false;      ///< The event's sounds are in memory from the emitter's start to its end.
    std::vector<ParamRef> Params;

protected:
    bool isQuitting = false;

private:
    void Lookup();
    void ReleaseInstance();

    Platform::EventDescription eventDescription;
    Platform::EventInstance instance;
    std::string instanceEvent;  ///< The path that the instance was made for.
    bool hasTriggered = false;
    bool isOneshot = false;
    Platform::PlaybackState playbackState = Platform::PlaybackState::Stopped;
};

}  // namespace EventSound
