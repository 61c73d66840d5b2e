#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"

namespace Platform {

/// Sound as plain samples, the channels interleaved.
struct Waveform {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }
};

enum class SoundFormat { Wav, Ogg, Mp3 };

/// Decodes a mono or stereo file of any of the formats, told apart by content. Throws `FormatError` with the name.
/// Any thread.
Waveform DecodeSound(ByteSpan file, std::string_view name);

/// The same waveform always gives the same bytes.
Bytes EncodeSound(const Waveform& waveform, SoundFormat format);

}  // namespace Platform
