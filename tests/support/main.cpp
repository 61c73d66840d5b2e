#include <cstdlib>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // No test opens a window or makes a sound.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
