/*
 * Plays a sound event as a set of layers, one voice for each, all started together. `LoadedEvent`
 * decodes the layers in the background; `Start` takes the buffers, and `Advance` then moves the
 * fade and the parameters and sets each voice's gain from them. Voices and layers are matched by
 * position, so both must keep the same order. Position, pause and parameters outlast a stop.
 */
#include "platform/audio/event_playback.h"

#include <cmath>

#include "platform/core/error.h"

namespace Platform {
namespace {

LayerBuffers DecodeLayers(const SoundBank& bank, const SoundEvent& event) {
    LayerBuffers buffers;
    for (const SoundLayer& layer : event.layers) {
        const Waveform waveform = DecodeSound(bank.sounds.at(layer.sound), layer.sound);
        buffers.push_back(std::make_shared<SoundBuffer>(waveform));
    }
    return buffers;
}

// Needs at least one point, in rising order. Between a gain of 0 at 0 and 1 at 10, a value of 4
// gives 0.4; outside the points the nearest one's gain holds.
float Evaluate(const std::vector<GainPoint>& curve, float at) {
    const auto next = std::ranges::find_if(curve, [&](const GainPoint& point) { return point.at > at; });
    if (next == curve.begin()) return next->gain;
    const GainPoint& last = *std::prev(next);
    return next == curve.end() ? last.gain : std::lerp(last.gain, next->gain, (at - last.at) / (next->at - last.at));
}

}  // namespace

void LoadedEvent::BeginLoading() {
    // A valid future means that loading has begun, finished or not, so a second call starts
    // nothing.
    if (buffers.valid()) return;
    buffers = std::async(std::launch::async, [bank = bank, event = &definition] {
        // Declared outside the guarded part, so a failure held back there leaves an empty list.
        LayerBuffers decoded;
        Guard("loading " + event->path, [&] { decoded = DecodeLayers(*bank, *event); });
        return decoded;
    });
}

ParameterId LoadedEvent::FindParameter(std::string_view name) const {
    const auto& all = definition.parameters;
    const auto found = std::ranges::find(all, name, &SoundParameter::name);
    // The id is the position in the definition, and the same index finds the running value in an
    // `EventPlayback`.
    return found == all.end() ? ParameterId{} : ParameterId{static_cast<int>(found - all.begin())};
}

EventPlayback::EventPlayback(LoadedEvent& event) : event(event) {
    for (const SoundParameter& each : event.definition.parameters) parameters.push_back({each.initial, each.initial});
}

void EventPlayback::Start(const LayerBuffers& buffers) {
    // Old voices must go first, or the new ones would be added behind them and no longer match the
    // layers.
    Stop(StopMode::Immediate);
    for (size_t layer = 0; layer < buffers.size(); ++layer) {
        voices.emplace_back(buffers[layer]).SetLooping(event.definition.layers[layer].loop);
    }
    // New voices know nothing of the stored position and pause. Passing on the pause is also what
    // starts them.
    SetPosition(position);
    SetPaused(isPaused);
}

void EventPlayback::Stop(StopMode mode) {
    // A paused event stops at once, since `Advance` skips it and its fade would never end.
    isStopping = mode == StopMode::AllowFadeout && event.definition.fadeOut > 0 && !isPaused;
    if (isStopping) return;
    voices.clear();
    fade = 1;
}

void EventPlayback::SetPaused(bool value) {
    isPaused = value;
    for (Voice& voice : voices) isPaused ? voice.Pause() : voice.Play();
}

void EventPlayback::SetPosition(glm::vec3 value) {
    position = value;
    if (!event.definition.is3D) return;
    for (Voice& voice : voices) voice.Place(position, event.definition.minDistance, event.definition.maxDistance);
}

void EventPlayback::SetParameter(ParameterId id, float value, bool ignoreSeekSpeed) {
    // NaN is refused because clamping would let it through.
    if (id.index < 0 || id.index >= std::ssize(parameters) || std::isnan(value)) return;
    const SoundParameter& definition = event.definition.parameters[id.index];
    Parameter& parameter = parameters[id.index];
    parameter.target = std::clamp(value, definition.min, definition.max);
    // Without voices the value jumps, because `Advance` returns early then and would not move it.
    if (ignoreSeekSpeed || definition.seekSpeed <= 0 || voices.empty()) parameter.value = parameter.target;
}

float EventPlayback::GetParameter(ParameterId id) const { return id.index < 0 ? 0 : parameters[id.index].value; }

PlaybackState EventPlayback::State() const {
    // Also true when there are no voices at all.
    if (std::ranges::all_of(voices, &Voice::IsFinished)) return PlaybackState::Stopped;
    return isStopping ? PlaybackState::Stopping : PlaybackState::Playing;
}

void EventPlayback::Advance(float seconds) {
    if (voices.empty() || isPaused) return;
    // `Stop` allows a fade only when `fadeOut` is above 0, so this does not divide by zero. With a
    // fade of 2 s, a step of 0.5 s takes away 0.25.
    if (isStopping) fade -= seconds / event.definition.fadeOut;
    if (fade <= 0 || State() == PlaybackState::Stopped) return Stop(StopMode::Immediate);

    for (size_t index = 0; index < parameters.size(); ++index) {
        const float step = std::max(event.definition.parameters[index].seekSpeed, 0.0f) * seconds;
        auto& [value, target] = parameters[index];
        // Moves toward the target without overshooting: at 2 per second, a step of 0.1 s changes
        // it by at most 0.2.
        value += std::clamp(target - value, -step, step);
    }
    auto layer = event.definition.layers.begin();
    for (Voice& voice : voices) voice.SetGain(volume * fade * GainOf(*layer++));
}

float EventPlayback::GainOf(const SoundLayer& layer) const {
    // A layer without a curve has a constant volume, and `Evaluate` could not handle an empty one.
    if (layer.curve.empty()) return layer.volume;
    return layer.volume * Evaluate(layer.curve, GetParameter(event.FindParameter(layer.parameter)));
}

}  // namespace Platform
