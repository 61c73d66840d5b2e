/*
 * Decodes sound files into clips, and registers an importer so that they can be loaded as assets.
 * Direct loading passes a format error on to the caller, while the importer logs it and
 * substitutes silence.
 */
#include "platform/audio/audio_clip.h"

#include "platform/core/log.h"
#include "platform/scene/asset.h"
#include "platform/storage/files.h"

namespace Platform {

// The length is stored apart from the buffer, so it can still be read after `EndLife` has dropped
// the samples.
AudioClip::AudioClip(std::string name, const Waveform& waveform)
    : name(std::move(name)), length(waveform.Seconds()), buffer(std::make_shared<SoundBuffer>(waveform)) {}

Ref<AudioClip> AudioClip::FromFile(const std::string& path) { return FromBytes(Files::Read(path), path); }

Ref<AudioClip> AudioClip::FromBytes(ByteSpan file, const std::string& path) {
    return Make<AudioClip>(Path(path).stem().string(), DecodeSound(file, path));
}

void AudioClip::EndLife() {
    buffer = nullptr;
    Object::EndLife();
}

/// A broken sound asset is a tenth of a second of silence, so that whoever plays it goes on.
static Ref<Object> ImportClip(const AssetFile& file) {
    // Only a format error is replaced by silence; other exceptions leave the importer.
    try {
        return AudioClip::FromBytes(file.bytes, file.path);
    } catch (const FormatError& error) {
        Log::Error("The sound \"{}\" is broken: {}", file.path, error.what());
        return Make<AudioClip>(Path(file.path).stem().string(), Waveform{.samples = std::vector<int16_t>(4410)});
    }
}

static const AssetImporter kImporter(typeid(AudioClip), {".wav", ".ogg", ".mp3"}, &ImportClip);

}  // namespace Platform
