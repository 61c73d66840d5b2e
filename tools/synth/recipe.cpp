/*
 * Renders a recipe into 16-bit mono samples. Each track's text becomes a list of timed notes, and
 * these are added one by one into a single shared buffer. Echo, then looping or padding, then
 * scaling work on the finished mix in that order. Echo has to come before looping, so that its
 * tail is folded back to the start too.
 */
#include "synth/recipe.h"

#include <cmath>
#include <numbers>
#include <random>

#include "platform/core/error.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

using namespace Platform;

namespace Synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 5.5;
constexpr double kLongestSeconds = 600;

struct Note {
    double hertz;
    double start;  ///< Seconds, as is the length.
    double length;
};

struct Score {
    std::vector<Note> notes;
    double end = 0;
};

// A letter's position in the string is its semitone above C, the spaces standing for the black
// keys. A4 gives 9 and hence 440 Hz; C5 gives 440 * 2^(1 - 9/12), about 523 Hz. Text that starts
// with none of the letters is read as hertz.
double Hertz(std::string_view pitch) {
    const size_t letter = std::string_view("C D EF G A B").find(pitch.empty() ? '?' : pitch[0]);
    if (letter == std::string_view::npos) return Parse<double>(pitch);
    const int accidental = pitch.substr(1, 1) == "#" ? 1 : pitch.substr(1, 1) == "b" ? -1 : 0;
    const int octave = Parse<int>(pitch.substr(accidental == 0 ? 1 : 2));
    return 440 * std::exp2(octave - 4 + (static_cast<int>(letter) + accidental - 9) / 12.0);
}

Score ReadScore(const Track& track, double secondsPerBeat) {
    Score score{.end = track.at * secondsPerBeat};
    for (int round = 0; round < track.repeat; ++round) {
        // Each round starts again at one beat, while the end runs on, so repeats follow one
        // another.
        double length = secondsPerBeat;
        for (const std::string& word : Split(track.notes, ' ')) {
            if (word.empty() || word == "|") continue;
            const auto halves = Split(word, ':');
            if (halves.size() > 1) length = Parse<double>(halves[1]) * secondsPerBeat;
            // Put as a negation so that NaN, which fails every comparison, is refused too.
            if (!(length > 0 && score.end >= 0 && score.end + length < kLongestSeconds)) {
                throw FormatError("The note \"{}\" lies outside the first {} seconds", word, kLongestSeconds);
            }
            for (const std::string& pitch : Split(halves[0], '+')) {
                if (pitch != "-") score.notes.push_back({Hertz(pitch), score.end, length});
            }
            // A chord's notes share one start, and a rest only moves the end. At a beat a second,
            // "C5 E5:0.5 -" ends at 2, as the rest takes over the 0.5.
            score.end += length;
        }
    }
    return score;
}

/// The level of each harmonic. Every wave is a sum of sines, so that none aliases.
std::vector<double> Harmonics(const Track& track) {
    if (track.wave == "sine" || track.wave == "noise") return track.partials;
    std::vector<double> levels;
    for (int n = 1; n <= 12; ++n) {
        if (track.wave == "saw") {
            levels.push_back(0.55 / n);
        } else if (track.wave == "square") {
            // The 1.0 keeps this from being integer division, which would give 0 for every n above
            // 1.
            levels.push_back(n % 2 * 1.0 / n);
        } else if (track.wave == "triangle") {
            levels.push_back(n % 2 * (n % 4 == 1 ? 0.81 : -0.81) / (n * n));
        } else {
            throw FormatError("There is no wave \"{}\"", track.wave);
        }
    }
    return levels;
}

// The mix of all notes, as doubles that may go beyond 1 until `Finish` scales them.
class Tape {
public:
    explicit Tape(int rate) : rate(rate) {}

    void Record(const Track& track, const Note& note) {
        const std::vector<double> harmonics = Harmonics(track);
        const bool isNoise = track.wave == "noise";
        const size_t first = Frames(note.start), count = Frames(note.length + track.release);
        samples.resize(std::max(samples.size(), first + count));
        double phase = 0, noise = 0;
        for (size_t frame = 0; frame < count; ++frame) {
            const double time = static_cast<double>(frame) / rate;
            // The bend is in semitones: a slide of 12 has risen by 6 halfway through the note, and
            // it goes on rising during the release.
            const double bend =
                track.slide * time / note.length + track.vibrato * std::sin(kTurn * kVibratoHertz * time);
            const double step = kTurn * note.hertz * std::exp2(bend / 12) / rate;
            const double decayed = track.decay > 0 ? std::pow(0.1, time / track.decay) : 1;
            // The root of the decay dims each harmonic against the one below. Once the level is
            // down to 0.1, the third has lost a further factor of 10.
            const double value = isNoise ? Noise(noise, step) : Tone(harmonics, phase, step, std::sqrt(decayed));
            const double rise = time < track.attack ? time / track.attack : 1;
            // With a release of 0 no frame lies beyond the note's length, so the division is not
            // reached.
            const double fall = time > note.length ? 1 - (time - note.length) / track.release : 1;
            samples[first + frame] += value * track.gain * rise * decayed * fall;
        }
    }

    void AddEcho(double level, double delay) {
        // Solves level^n = 0.005 for the number of echoes n. A level of 0.5 and a delay of 0.2 add
        // about 1.5 seconds.
        const double inaudibleAfter = delay * std::log(0.005) / std::log(level);
        samples.resize(samples.size() + Frames(inaudibleAfter));
        const size_t gap = Frames(delay);
        // Running forwards in place lets each echo feed the next.
        for (size_t frame = gap; frame < samples.size(); ++frame) samples[frame] += level * samples[frame - gap];
    }

    void ExtendTo(double seconds) { samples.resize(std::max(samples.size(), Frames(seconds))); }

    void WrapAt(double seconds) {
        // At least one frame, as the modulo below needs a divisor above 0.
        const size_t length = std::max<size_t>(Frames(seconds), 1);
        for (size_t frame = length; frame < samples.size(); ++frame) samples[frame % length] += samples[frame];
        samples.resize(length);
    }

    Waveform Finish() const {
        double peak = 0;
        for (double sample : samples) peak = std::max(peak, std::abs(sample));
        // Quiet mixes keep their level; a peak of 1.8 is halved. Either way the samples fit 16
        // bits.
        const double scale = 32767 * (peak > 0.9 ? 0.9 / peak : 1);
        Waveform waveform{1, rate};
        for (double sample : samples) waveform.samples.push_back(static_cast<int16_t>(std::lround(sample * scale)));
        return waveform;
    }

private:
    size_t Frames(double seconds) const { return std::llround(std::clamp(seconds, 0.0, kLongestSeconds) * rate); }

    static double Tone(const std::vector<double>& harmonics, double& phase, double step, double brightness) {
        double sum = 0, weight = 1;
        // Stops below half the sample rate: at 32000, a note of 3000 Hz gets at most 5 harmonics.
        for (int n = 1; n <= std::ssize(harmonics) && n * step < std::numbers::pi; ++n, weight *= brightness) {
            sum += harmonics[n - 1] * weight * std::sin(n * phase);
        }
        // Adding up the phase, rather than multiplying hertz by time, keeps the wave unbroken
        // while the pitch bends.
        phase += step;
        return sum;
    }

    /// White noise through a low-pass filter, made up for the level that the filter takes.
    double Noise(double& filtered, double cutOff) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // The lower bound keeps the share above 0, since it is a divisor below.
        const double share = 1 - std::exp(-std::max(cutOff, 1e-4));
        filtered += share * (white - filtered);
        return filtered * std::sqrt((2 - share) / share);
    }

    int rate;
    std::vector<double> samples;
    // Starts from the default seed, so the noise is the same on every run.
    std::minstd_rand random;
};

}  // namespace

Waveform Synthesise(const Recipe& recipe) {
    if (recipe.tempo <= 0 || recipe.echo >= 1 || recipe.sampleRate < 8000 || recipe.sampleRate > 48000) {
        throw FormatError("A recipe needs a tempo above 0, an echo below 1 and a sample rate of 8000 to 48000");
    }
    Tape tape(recipe.sampleRate);
    double end = 0;
    for (const Track& track : recipe.tracks) {
        const Score score = ReadScore(track, 60 / recipe.tempo);
        for (const Note& note : score.notes) tape.Record(track, note);
        end = std::max(end, score.end);
    }
    if (end <= 0) throw FormatError("The recipe has no notes");
    if (recipe.echo > 0) tape.AddEcho(recipe.echo, recipe.echoDelay);
    // The end counts closing rests, so a loop keeps its full beats and other sounds keep their
    // closing silence.
    recipe.loop ? tape.WrapAt(end) : tape.ExtendTo(end);
    return tape.Finish();
}

}  // namespace Synth
