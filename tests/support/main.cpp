#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/audio/audio_output.h"

// The web server library is built without the thread sanitizer, which then cannot see that the library's function-local
// statics were made under a guard, and takes their first use on a second thread for a race.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }

int main(int argc, char** argv) {
    // No test opens a window or makes a sound.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Platform::AudioOutput::Use(Platform::AudioOutput::Sink::Memory);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
