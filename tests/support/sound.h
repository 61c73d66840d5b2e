#pragma once

#include <cmath>
#include <numbers>

#include "platform/audio/audio_output.h"
#include "platform/audio/sound_file.h"

namespace Testing {

/// A mono sine at half of full scale.
inline Platform::Waveform Tone(double hertz, double seconds, int sampleRate = 48000) {
    Platform::Waveform tone{1, sampleRate};
    for (int frame = 0; frame < std::lround(seconds * sampleRate); ++frame) {
        tone.samples.push_back(
            static_cast<int16_t>(16384 * std::sin(2 * std::numbers::pi * hertz * frame / sampleRate)));
    }
    return tone;
}

/// The amplitude of one pitch in one channel of a mix.
inline double Level(const std::vector<float>& mix, double hertz, int channel = 0) {
    using namespace Platform::AudioOutput;
    const size_t frames = mix.size() / kChannels;
    double sine = 0, cosine = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / kSampleRate;
        sine += mix[frame * kChannels + channel] * std::sin(angle);
        cosine += mix[frame * kChannels + channel] * std::cos(angle);
    }
    return 2 * std::hypot(sine, cosine) / static_cast<double>(frames);
}

/// Lets 0.11 seconds of sound pass, and gives the mix without its start, where a change of level is smoothed.
inline std::vector<float> Listen() {
    Platform::AudioOutput::Render(0.01);
    return Platform::AudioOutput::Render(0.1);
}

}  // namespace Testing
