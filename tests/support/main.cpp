#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/audio/audio_output.h"

// Each of these libraries is built without the thread sanitizer and synchronises by means that it cannot see:
// - the web server library makes its function-local statics under a guard, and the first use on a second thread
//   looks like a race;
// - the software renderer's threads share its command queues through locks and fences of its own;
// - the C library locks its time zone inside itself, and both the zip library and our clock read the zone.
// Each race that they report is between two accesses that the library itself makes to memory of its own.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n"
           "race:swrast_dri.so\n"
           "race:tzset_internal\n";
}

int main(int argc, char** argv) {
    // No test opens a window or makes a sound.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Platform::AudioOutput::Use(Platform::AudioOutput::Sink::Memory);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
