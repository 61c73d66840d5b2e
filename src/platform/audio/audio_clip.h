#pragma once

#include <string>

#include "platform/audio/voice.h"
#include "platform/core/object.h"

namespace Platform {

/// A decoded sound. As an asset it is a ".wav", ".ogg" or ".mp3" file.
class AudioClip : public Object {
public:
    AudioClip(std::string name, const Waveform& waveform);

    /// Throws `IoError` or `FormatError`, naming the file.
    static Ref<AudioClip> FromFile(const std::string& path);
    /// `path` gives the clip its name.
    static Ref<AudioClip> FromBytes(ByteSpan file, const std::string& path);

    /// Its file's name, without folder and extension.
    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return length; }

protected:
    void EndLife() override;

private:
    friend class AudioSource;

    std::string name;
    float length;
    std::shared_ptr<const SoundBuffer> buffer;
};

}  // namespace Platform
