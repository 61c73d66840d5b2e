/*
 * Hands waveforms to OpenAL as buffers and plays each voice through a source of its own. The
 * buffer's constructor and destructor take the mixdown lock themselves, while the voice methods
 * take none and leave that to their caller. A voice shares ownership of its buffer, so the samples
 * last as long as a voice plays them.
 */
#include "platform/audio/voice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/mixdown.h"

namespace Platform {

SoundBuffer::SoundBuffer(const Waveform& waveform) {
    const auto lock = Mixdown::Lock();
    alGenBuffers(1, &id);
    alBufferData(id, waveform.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, waveform.samples.data(),
                 static_cast<ALsizei>(waveform.Frames() * waveform.channels * sizeof(int16_t)), waveform.sampleRate);
}

SoundBuffer::~SoundBuffer() {
    const auto lock = Mixdown::Lock();
    alDeleteBuffers(1, &id);
}

// Without a channel the id stays 0, which the library refuses without harm in every call below.
Voice::Voice(std::shared_ptr<const SoundBuffer> buffer) : buffer(std::move(buffer)) {
    alGenSources(1, &id);
    alSourcei(id, AL_BUFFER, static_cast<ALint>(this->buffer->id));
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(id, AL_MAX_GAIN, 10);
}

// The source goes before the shared pointer lets go of the buffer, because OpenAL refuses to
// delete a buffer that a source still uses.
Voice::~Voice() { alDeleteSources(1, &id); }

void Voice::Play() {
    ALint state = AL_STOPPED;
    alGetSourcei(id, AL_SOURCE_STATE, &state);
    // Playing a source that already plays would start it again from the beginning. A stopped one
    // is left alone, so a finished voice stays finished.
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(id);
}

void Voice::Pause() { alSourcePause(id); }

bool Voice::IsFinished() const {
    // A failed query leaves this value as it is, so a voice without a source reads as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(id, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

float Voice::Position() const {
    ALfloat seconds = 0;
    alGetSourcef(id, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void Voice::Seek(float seconds) { alSourcef(id, AL_SEC_OFFSET, seconds); }

void Voice::SetPitch(float pitch) { alSourcef(id, AL_PITCH, pitch); }

void Voice::SetGain(float value) {
    if (std::exchange(gain, value) != value) alSourcef(id, AL_GAIN, value > 0 ? value : 0);
}

void Voice::SetLooping(bool isLooping) { alSourcei(id, AL_LOOPING, isLooping); }

void Voice::Place(glm::vec3 position, float near, float far) {
    alSourcei(id, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_FALSE);
    alSourcei(id, AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
    // OpenAL's coordinates are right-handed, so z changes sign on the way in.
    alSource3f(id, AL_POSITION, position.x, position.y, -position.z);
    alSourcef(id, AL_REFERENCE_DISTANCE, near);
    alSourcef(id, AL_MAX_DISTANCE, far);
}

}  // namespace Platform
