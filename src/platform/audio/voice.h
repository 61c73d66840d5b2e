#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/audio/sound_file.h"

namespace Platform {

/// A waveform handed over to the mixer. Any thread may make or drop one.
class SoundBuffer {
public:
    explicit SoundBuffer(const Waveform& waveform);
    SoundBuffer(const SoundBuffer&) = delete;
    ~SoundBuffer();

private:
    friend class Voice;
    unsigned id = 0;
};

/// One buffer being heard. It holds one of the mixer's channels for as long as it lives; when they have run out, it
/// counts as finished from the start. Every call, the constructor included, needs `Mixdown::Lock`.
class Voice {
public:
    explicit Voice(std::shared_ptr<const SoundBuffer> buffer);
    Voice(const Voice&) = delete;
    ~Voice();

    /// Starts, or goes on after a pause.
    void Play();
    void Pause();
    bool IsFinished() const;

    float Position() const;
    void Seek(float seconds);

    void SetGain(float gain);
    void SetPitch(float pitch);
    void SetLooping(bool isLooping);

    /// Puts the voice into the world: it is at full level up to `near` from the listener, and silent from `far` on.
    void Place(glm::vec3 position, float near, float far);

private:
    std::shared_ptr<const SoundBuffer> buffer;
    unsigned id = 0;
    float gain = 1;
};

}  // namespace Platform
