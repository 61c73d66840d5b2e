#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/bytes.h"
#include "platform/core/object.h"

namespace Platform {

class SceneObject;
class EventPlayback;
struct LoadedEvent;

enum class PlaybackState { Playing, Stopping, Stopped };
enum class SampleLoadingState { Unloaded, Loading, Loaded, Error };
enum class StopMode { AllowFadeout, Immediate };

/// A parameter of one event. The default names none.
struct ParameterId {
    int index = -1;
};

/// One playing of an event. This is a handle: it turns invalid once the instance is released and has stopped, or its
/// bank is unloaded, and from then on every call does nothing. Playback goes on without the frame loop.
class EventInstance {
public:
    bool IsValid() const;

    /// From the beginning, also when it is playing.
    void Start() const;
    void Stop(StopMode mode) const;
    /// Lets it play to its end, and frees it then.
    void Release() const;
    void SetPaused(bool isPaused) const;
    void SetVolume(float volume) const;

    /// The value is clamped to the parameter's range. An unknown parameter is passed over, and reads 0.
    void SetParameter(std::string_view name, float value, bool ignoreSeekSpeed = false) const;
    void SetParameter(ParameterId id, float value, bool ignoreSeekSpeed = false) const;
    float GetParameter(std::string_view name) const;

    /// A paused instance counts as playing, an invalid one as stopped.
    PlaybackState GetPlaybackState() const;

    /// Events radiate evenly and have no Doppler shift, so a 3D event's position is all that is heard of its place.
    void SetPosition(glm::vec3 position) const;
    /// Takes the object's position now, and every frame until `Detach` or the object's end.
    void AttachTo(const Ref<SceneObject>& object) const;
    void Detach() const;

    bool operator==(const EventInstance& other) const {
        return !playback.owner_before(other.playback) && !other.playback.owner_before(playback);
    }

private:
    friend class EventDescription;
    std::weak_ptr<EventPlayback> playback;
};

/// An event of a loaded bank. An invalid description answers no to every question.
class EventDescription {
public:
    EventDescription() = default;
    explicit EventDescription(std::weak_ptr<LoadedEvent> event) : event(std::move(event)) {}

    bool IsValid() const { return !event.expired(); }
    /// It ends by itself: none of its layers loops.
    bool IsOneshot() const;
    bool Is3D() const;
    ParameterId FindParameter(std::string_view name) const;

    /// Decodes its sounds on another thread. Otherwise the first start does it, and makes its caller wait.
    void LoadSampleData() const;
    /// Instances that are playing keep what they play.
    void UnloadSampleData() const;
    SampleLoadingState GetSampleLoadingState() const;

    /// The instance lives until it is released.
    EventInstance CreateInstance() const;

private:
    std::weak_ptr<LoadedEvent> event;
};

/// The event-based sound engine. Main thread only.
namespace SoundEvents {

/// Throws `FormatError` with the name when the bank is broken. Loads of one name are counted, and only the first
/// is read.
void LoadBank(const std::string& name, ByteSpan file, bool loadSampleData = false);

/// Undoes one load; the last one ends the bank's instances. An unknown name is passed over.
void UnloadBank(const std::string& name);

/// Invalid when no loaded bank has that path.
EventDescription GetEvent(std::string_view path);

/// Moves attached instances to their objects. It runs by itself once a frame.
void Update();

}  // namespace SoundEvents
}  // namespace Platform
