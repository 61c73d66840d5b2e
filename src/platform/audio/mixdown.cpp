/*
 * Mixes sound into memory through an OpenAL loopback device, which plays nothing by itself. A
 * single mixer, built on first use, holds the device, its context, the joined parts and the mutex
 * over them. A caller pulls sound by handing `Render` a buffer, which is filled in short blocks.
 * The parts advance before each block, so what they change is heard from that block on.
 */
#include "platform/audio/mixdown.h"

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/audio_output.h"
#include "platform/core/lasting.h"

namespace Platform::Mixdown {
namespace {

using AudioOutput::kChannels;
using AudioOutput::kSampleRate;

constexpr size_t kBlockFrames = 240;
constexpr int kMostVoices = 512;

struct Mixer {
    Mixer();

    // Runs at exit. The lock waits out a block that is being mixed. The context is let go before
    // it is destroyed, and destroyed before its device closes.
    void Close() {
        const std::scoped_lock lock(mutex);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    std::recursive_mutex mutex;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Part*> parts;
};

Mixer& TheMixer() {
    static Lasting<Mixer> mixer;
    return *mixer;
}

Mixer::Mixer() {
    // The library only mixes here, so it need not spend time looking for sound servers. No voice feeds an effect, so
    // none keeps room for the sends to one.
    setenv("ALSOFT_DRIVERS", "null", 0);
    // clang-format off
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kSampleRate,
                                 ALC_MONO_SOURCES, kMostVoices,
                                 ALC_HRTF_SOFT, ALC_FALSE,
                                 ALC_MAX_AUXILIARY_SENDS, 0,
                                 0};
    // clang-format on
    device = alcLoopbackOpenDeviceSOFT(nullptr);
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) throw IoError("The sound mixer could not be started");
    // This sets the current context's state, so it has to follow `alcMakeContextCurrent`.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    std::atexit([] { TheMixer().Close(); });
}

}  // namespace

std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(TheMixer().mutex); }

void Join(Part& part) {
    const auto lock = Lock();
    auto& parts = TheMixer().parts;
    // A part listed twice would advance twice a block, and its fade would run at double speed.
    if (std::ranges::find(parts, &part) == parts.end()) parts.push_back(&part);
}

void Leave(Part& part) {
    const auto lock = Lock();
    std::erase(TheMixer().parts, &part);
}

void Render(std::span<float> mix) {
    Mixer& mixer = TheMixer();
    // 500 frames are mixed as 240, 240 and 20. Samples at the end that make no whole frame stay
    // untouched.
    while (mix.size() >= kChannels) {
        const size_t frames = std::min(mix.size() / kChannels, kBlockFrames);
        // Taken anew for each block, so that other threads can get in between two blocks.
        const auto lock = Lock();
        std::erase_if(mixer.parts,
                      [&](Part* part) { return !part->Advance(static_cast<float>(frames) / kSampleRate); });
        alcRenderSamplesSOFT(mixer.device, mix.data(), static_cast<ALCsizei>(frames));
        mix = mix.subspan(frames * kChannels);
    }
}

void PlaceListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    // The world's z points away from the viewer, the library's towards them.
    const ALfloat orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    const auto lock = Lock();
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace Platform::Mixdown
