/*
 * Synthesises short recipes and checks the samples themselves: pitch, length, peak level, and the
 * errors for recipes that make no sense.
 */
#include "synth/recipe.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"

using namespace Synth;

namespace {

/// The pitch in one second of a sine, by counting its upward crossings.
int HertzIn(const Platform::Waveform& waveform, int second) {
    const auto samples = std::span(waveform.samples).subspan(second * waveform.sampleRate, waveform.sampleRate);
    int crossings = 0;
    for (size_t index = 1; index < samples.size(); ++index) crossings += samples[index - 1] < 0 && samples[index] >= 0;
    return crossings;
}

TEST(Recipes, PlayTheirNotesInTime) {
    // At tempo 120 two beats last one second. The length ":2" carries over to the notes after it,
    // "-" is a rest, "|" takes no time and a bare number is a pitch in hertz, which makes four
    // seconds.
    const auto tune = Synthesise({.tracks = {{.notes = "A4:2 Bb3 - | 1000", .release = 0}}, .tempo = 120});
    EXPECT_FLOAT_EQ(tune.Seconds(), 4);
    int second = 0;
    for (int hertz : {440, 233, 0, 1000}) EXPECT_NEAR(HertzIn(tune, second++), hertz, 1);
}

TEST(Recipes, LoopOnTheBeatWithoutClipping) {
    const auto loop = Synthesise(
        {.tracks = {{.notes = "C4+E4+G4:0.5", .wave = "saw", .gain = 3, .repeat = 4}}, .echo = 0.5, .loop = true});
    // Four repeats of half a beat fill the two seconds exactly, so the echo adds no tail to a
    // loop.
    EXPECT_FLOAT_EQ(loop.Seconds(), 2);
    // Taking the maximum as int leaves room for the negated minimum, as 32768 does not fit in 16
    // bits.
    EXPECT_NEAR(std::max<int>(std::ranges::max(loop.samples), -std::ranges::min(loop.samples)), 0.9 * 32767, 1);
}

TEST(Recipes, RefuseNonsense) {
    for (const Track& track :
         {Track{""}, Track{"H4"}, Track{"C"}, Track{"C4:0"}, Track{"C4:1e9"}, Track{"C4", "kazoo"}}) {
        EXPECT_THROW(Synthesise({{track}}), Platform::FormatError) << track.notes;
    }
}

}  // namespace
