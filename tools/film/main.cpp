/*
 * Renders a short sunrise over the sea with a run of chimes and has the platform's video codec
 * write both to the file named on the command line. The codec is given `Draw` itself rather than
 * finished pictures, so a frame must depend on nothing but its number. `Draw` chooses sky or sea
 * for each pixel, and the sea is a rippled, tinted sample of the same sky function, so the
 * reflection follows the sun without any state of its own.
 */
#include <iostream>

#include "platform/core/math.h"
#include "platform/media/video_codecs.h"

namespace {

using namespace Platform;

constexpr int kWidth = 480;
constexpr int kHeight = 270;
constexpr int kSeconds = 6;
constexpr int kFramesPerSecond = 15;
constexpr float kHorizon = 0.4f;

/// Places are in picture heights, from the bottom left corner.
Color Sky(float x, float y, float dawn) {
    const Color low = Lerp(Color{0.9f, 0.35f, 0.25f}, Color{1, 0.8f, 0.5f}, dawn);
    const Color high = Lerp(Color{0.08f, 0.08f, 0.25f}, Color{0.25f, 0.55f, 0.85f}, dawn);
    // The picture is 480 / 270 = 1.78 heights wide, so 0.89 is its middle. The sun's centre climbs
    // from the horizon, 0.4, to 0.76 as `dawn` goes from 0 to 1.
    const float fromSun = std::hypot(x - 0.89f, y - kHorizon - 0.36f * dawn);
    // The first term is a disc of radius 0.1; scaling by the height makes its edge fade over one
    // pixel. The second is a halo that dies off with distance.
    const float glow = Clamp01((0.1f - fromSun) * kHeight) + 0.6f * std::exp(-7 * fromSun);
    return Lerp(Lerp(low, high, (y - kHorizon) * 2), Color{1, 0.96f, 0.8f}, glow);
}

Color Sea(float x, float y, float seconds) {
    const float depth = kHorizon - y;
    // The 0.08 keeps the division finite at the horizon, where `depth` nears 0. Multiplying by
    // `depth` makes the ripple vanish there.
    const float ripple = std::sin(9 / (depth + 0.08f) + 3 * seconds) * depth * 0.25f;
    return Lerp(Sky(x + ripple, kHorizon + depth, seconds / kSeconds), Color{0.02f, 0.2f, 0.3f}, 0.35f + depth);
}

Picture Draw(int frame) {
    const float seconds = static_cast<float>(frame) / kFramesPerSecond;
    Picture picture(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            // Both axes are divided by the height, so that circles stay round; `x` therefore runs
            // beyond 1.
            const float x = static_cast<float>(column) / kHeight;
            const float y = static_cast<float>(row) / kHeight;
            const Color color = y < kHorizon ? Sea(x, y, seconds) : Sky(x, y, seconds / kSeconds);
            uint8_t* pixel = picture.At(column, row);
            for (const float channel : {color.r, color.g, color.b}) *pixel++ = static_cast<uint8_t>(channel * 255);
        }
    }
    return picture;
}

/// A rising pentatonic scale, a chime each second.
Waveform Chimes() {
    // One note for each second: raising `kSeconds` without adding notes leaves zeros here, which
    // sound as silence.
    constexpr float kHertz[kSeconds] = {392, 440, 523.3f, 587.3f, 659.3f, 784};
    Waveform sound;
    for (const float hertz : kHertz) {
        for (int sample = 0; sample < sound.sampleRate; ++sample) {
            const float t = static_cast<float>(sample) / static_cast<float>(sound.sampleRate);
            // Each note fades to about 60 of its 9000 within its second, as exp(-5) is 0.0067, so
            // the next begins without a harsh cut.
            sound.samples.push_back(static_cast<int16_t>(9000 * std::exp(-5 * t) * std::sin(2 * kPi * hertz * t)));
        }
    }
    return sound;
}

}  // namespace

int main(int argc, char** argv) try {
    // A wrong number of arguments becomes "-", which lands in the usage branch; `argv[1]` is thus
    // used below only when it exists.
    const std::string_view argument = argc == 2 ? argv[1] : "-";
    if (argument.starts_with('-')) {
        (argument == "--help" ? std::cout : std::cerr)
            << "Usage: halmora-film FILE.mp4 (writes the sample video, a sunrise)\n";
        return argument == "--help" ? 0 : 2;
    }
    VideoCodecs::Get().Write({kFramesPerSecond, kSeconds * kFramesPerSecond, Draw, Chimes()}, argv[1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
