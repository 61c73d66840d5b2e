#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/audio/audio_output.h"

int main(int argc, char** argv) {
    // No test opens a window or makes a sound.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Platform::AudioOutput::Use(Platform::AudioOutput::Sink::Memory);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
