#pragma once

#include <future>
#include <list>

#include "platform/audio/sound_bank.h"
#include "platform/audio/sound_events.h"
#include "platform/audio/voice.h"

namespace Platform {

/// One buffer for each layer of an event.
using LayerBuffers = std::vector<std::shared_ptr<const SoundBuffer>>;

/// What an `EventDescription` refers to. Its bank owns it.
struct LoadedEvent {
    std::shared_ptr<const SoundBank> bank;
    const SoundEvent& definition;
    /// Invalid while unloaded. Empty when a sound could not be decoded.
    std::shared_future<LayerBuffers> buffers;

    void BeginLoading();
    ParameterId FindParameter(std::string_view name) const;
};

/// What an `EventInstance` refers to. Every call needs `Mixdown::Lock`.
class EventPlayback {
public:
    explicit EventPlayback(LoadedEvent& event);

    void Start(const LayerBuffers& buffers);
    void Stop(StopMode mode);
    void SetPaused(bool isPaused);
    void SetPosition(glm::vec3 position);
    void SetParameter(ParameterId id, float value, bool ignoreSeekSpeed);
    float GetParameter(ParameterId id) const;
    PlaybackState State() const;

    /// Moves the fade and the parameters on, and sets the layers' levels from them.
    void Advance(float seconds);

    LoadedEvent& event;  ///< A bank ends its playbacks before it goes.
    float volume = 1;
    bool isReleased = false;

private:
    struct Parameter {
        float value;
        float target;
    };

    float GainOf(const SoundLayer& layer) const;

    std::list<Voice> voices;  ///< One for each layer, or none.
    std::vector<Parameter> parameters;
    glm::vec3 position{};
    float fade = 1;
    bool isStopping = false;
    bool isPaused = false;
};

}  // namespace Platform
