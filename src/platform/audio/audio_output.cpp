/*
 * Keeps sound time moving by having the mix pulled: by the device's callback, by a thread that
 * discards it, or by calls to `Render`. One lasting `Output` holds the sink, the configuration and
 * whichever puller is running. Changes go through `Reopen`, which closes the old puller before it
 * starts another. No puller starts until `EnsureOpen` has been called; before that, a chosen sink
 * is only remembered.
 */
#include "platform/audio/audio_output.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <thread>

#include <SDL.h>

#include "platform/audio/mixdown.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"

namespace Platform::AudioOutput {
namespace {

/// Lets the system's sound thread pull the mix.
class Speakers {
public:
    explicit Speakers(int bufferFrames) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw IoError("{}", SDL_GetError());
        const SDL_AudioSpec wanted{.freq = kSampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = kChannels,
                                   .samples = static_cast<Uint16>(bufferFrames),
                                   .callback = &Fill};
        // With no changes allowed, SDL converts to whatever the device needs, and `Fill` gets the
        // float stereo asked for.
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device == 0) {
            // Copied before the subsystem is shut down, which could replace the message. The
            // shutdown is needed here because a constructor that throws gets no destructor call.
            const std::string reason = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw IoError(reason);
        }
        SDL_AddEventWatch(&Watch, nullptr);
        // SDL opens a device paused, so the callback starts only now.
        SDL_PauseAudioDevice(device, 0);
    }
    Speakers(const Speakers&) = delete;

    ~Speakers() {
        SDL_DelEventWatch(&Watch, nullptr);
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static void Fill(void*, Uint8* stream, int size) {
        // The size is in bytes: 1024 stereo frames arrive as 8192 bytes, which are 2048 floats.
        Mixdown::Render({reinterpret_cast<float*>(stream), static_cast<size_t>(size) / sizeof(float)});
    }

    static int Watch(void*, SDL_Event* event) {
        const bool cameOrWent = event->type == SDL_AUDIODEVICEADDED || event->type == SDL_AUDIODEVICEREMOVED;
        if (cameOrWent && !event->adevice.iscapture) {
            // SDL may call a watch on another thread, so the news is handed to the main one.
            MainThread::Post([] { ConfigurationChanged().CallGuarded("announcing a sound device", true); });
        }
        return 0;
    }

    SDL_AudioDeviceID device = 0;
};

/// Pulls the mix at the pace of a device, and drops it.
void PlayUnheard(const std::stop_token& stop) {
    constexpr int kPullsPerSecond = 50;
    // 20 ms of sound: 960 frames, or 1920 floats.
    std::vector<float> mix(kSampleRate / kPullsPerSecond * kChannels);
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    for (auto due = std::chrono::steady_clock::now(); !stop.stop_requested();) {
        Mixdown::Render(mix);
        // Counted from the last due time rather than from now, so a late wake-up is made up for
        // and the pace does not drift.
        due += std::chrono::milliseconds(1000 / kPullsPerSecond);
        // The condition is never true, so the wait ends at the due time or as soon as a stop is
        // requested.
        stopped.wait_until(lock, stop, due, [] { return false; });
    }
}

struct Output {
    Sink sink = Sink::Speakers;
    AudioConfiguration configuration;
    Chain<bool> configurationChanged;
    bool isNeeded = false;
    std::optional<Speakers> speakers;
    std::jthread unheard;

    void Close() {
        speakers.reset();
        // Assigning an empty thread asks the old one to stop and joins it, so it no longer pulls
        // once this returns.
        unheard = {};
    }

    void Reopen() {
        Close();
        if (!isNeeded || sink == Sink::Memory) return;
        try {
            if (sink == Sink::Speakers) speakers.emplace(configuration.dspBufferSize);
        } catch (const IoError& error) {
            Log::Warning("There is no sound device, so nothing will be heard: {}", error.what());
        }
        // Also reached when the speakers failed to open, so that sounds still advance and finish.
        if (!speakers) unheard = std::jthread(&PlayUnheard);
    }
};

Output& TheOutput() {
    static Lasting<Output> output;
    return *output;
}

}  // namespace

void Use(Sink sink) {
    TheOutput().sink = sink;
    TheOutput().Reopen();
}

void EnsureOpen() {
    if (std::exchange(TheOutput().isNeeded, true)) return;
    // Registered after the mixer's own, so the thread that pulls is gone before the mixer is.
    std::atexit([] { TheOutput().Close(); });
    TheOutput().Reopen();
}

std::vector<float> Render(double seconds) {
    // Whole frames are rounded first, which keeps left and right paired: 0.5 s gives 24000 frames,
    // or 48000 floats. Negative time gives an empty mix.
    std::vector<float> mix(static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate)) * kChannels);
    Mixdown::Render(mix);
    return mix;
}

AudioConfiguration GetConfiguration() { return TheOutput().configuration; }

void Reset(const AudioConfiguration& configuration) {
    // Checked before anything is changed, so a refused configuration leaves the output running as
    // it was.
    if (configuration.dspBufferSize < 32 || configuration.dspBufferSize > 16384) {
        throw ArgumentError("A sound buffer of {} frames is not usable", configuration.dspBufferSize);
    }
    TheOutput().configuration = configuration;
    TheOutput().Reopen();
    ConfigurationChanged().CallGuarded("announcing a sound reset", false);
}

Chain<bool>& ConfigurationChanged() { return TheOutput().configurationChanged; }

}  // namespace Platform::AudioOutput
