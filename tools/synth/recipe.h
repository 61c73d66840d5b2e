#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "platform/audio/sound_bank.h"
#include "platform/audio/sound_file.h"

namespace Synth {

/// One instrument and its notes. Envelope times are seconds; `at` and the notes' lengths are beats.
struct Track {
    std::string notes;          ///< "C5 E5:0.5 - C4+G4:2 880": pitches or hertz, lengths that carry on, rests, chords.
    std::string wave = "sine";  ///< sine, triangle, square, saw or noise. The pitch of noise is its brightness.
    std::vector<double> partials{1};  ///< Levels of the first, second, ... harmonic. Higher ones die away sooner.
    double gain = 0.5;
    double attack = 0.005;
    double decay = 0;  ///< Time to fall to a tenth; 0 holds the level.
    double release = 0.05;
    double slide = 0;    ///< Semitones that a note glides over its length.
    double vibrato = 0;  ///< Depth in semitones.
    double at = 0;
    int repeat = 1;
};
BOOST_DESCRIBE_STRUCT(Track, (), (notes, wave, partials, gain, attack, decay, release, slide, vibrato, at, repeat))

struct Recipe {
    std::vector<Track> tracks;
    double tempo = 60;  ///< Beats a minute, so by default a beat is a second.
    double echo = 0;    ///< Level of each echo against the one before, below 1.
    double echoDelay = 0.2;
    bool loop = false;  ///< Ends with the last beat; what rings on is heard at the start, so there is no seam.
    int sampleRate = 32000;
};
BOOST_DESCRIBE_STRUCT(Recipe, (), (tracks, tempo, echo, echoDelay, loop, sampleRate))

struct BankRecipe {
    std::map<std::string, Recipe> sounds;
    std::vector<Platform::SoundEvent> events;
};
BOOST_DESCRIBE_STRUCT(BankRecipe, (), (sounds, events))

/// Mono, turned down only if it would clip. Throws `FormatError` for a recipe that makes no sense.
Platform::Waveform Synthesise(const Recipe& recipe);

}  // namespace Synth
