#pragma once

#include <vector>

#include "platform/core/delegate.h"

namespace Platform {

struct AudioConfiguration {
    int dspBufferSize = 1024;  ///< Frames handed to the device at a time: fewer means less delay.
};

/// Where the mix goes. The output is opened when the first sound plays. Main thread only.
namespace AudioOutput {

constexpr int kSampleRate = 48000;
constexpr int kChannels = 2;

enum class Sink {
    Speakers,  ///< The default device; without one, as `Silent`.
    Silent,    ///< Sounds advance and finish on the real clock, unheard.
    Memory,    ///< Sounds advance only in `Render`. Tests start out with this one.
};

void Use(Sink sink);

/// Lets that much sound time pass, and returns the mix with left and right interleaved.
std::vector<float> Render(double seconds);

AudioConfiguration GetConfiguration();

/// Opens the output anew, on what is now the default device, and raises `ConfigurationChanged` with false. What is
/// playing goes on.
void Reset(const AudioConfiguration& configuration);

/// Its argument tells whether a device came or went.
Chain<bool>& ConfigurationChanged();

}  // namespace AudioOutput
}  // namespace Platform
