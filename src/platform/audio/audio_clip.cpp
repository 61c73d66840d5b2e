#include "platform/audio/audio_clip.h"

#include "platform/scene/asset.h"
#include "platform/storage/files.h"

namespace Platform {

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

static const AssetImporter kImporter(typeid(AudioClip), {".wav", ".ogg", ".mp3"},
                                     [](const AssetFile& file) -> Ref<Object> {
                                         return AudioClip::FromBytes(file.bytes, file.path);
                                     });

}  // namespace Platform
