/*
 * Registers the sound types with the platform's descriptions, under names that are independent of
 * the C++ identifiers. The constant at the end hands the function over during static
 * initialisation.
 */
#include "platform/core/describe.h"
#include "presentation/sound/audio_sample.h"

namespace EventSound {
namespace {

using namespace Platform;

void DescribeEventSound() {
    Describe<EventSoundMap>("EventSoundMap");
    Describe<ParamRef>("ParamRef").Field("Name", &ParamRef::Name).Field("Value", &ParamRef::Value);
    // "Event" is given a setter besides its member, `SetEventNmae`, the same one that `PlayFunc`
    // goes through.
    Describe<EventSoundEmitter, Component>("EventSoundEmitter")
        .Field("Event", &EventSoundEmitter::Event, &EventSoundEmitter::SetEventNmae)
        .Field("AllowFadeout", &EventSoundEmitter::AllowFadeout)
        .Field("TriggerOnce", &EventSoundEmitter::TriggerOnce)
        .Field("Preload", &EventSoundEmitter::Preload)
        .Field("Params", &EventSoundEmitter::Params)
        .Method("Play", &EventSoundEmitter::Play, {-1.f})
        .Method("Stop", &EventSoundEmitter::Stop);
    // It adds no members of its own; the emitter is named as its base.
    Describe<EventSound3D, EventSoundEmitter>("EventSound3D");
    Describe<AudioSample, Component>("AudioSample")
        .State("asMusic", &AudioSample::asMusic)
        .State("asEffect", &AudioSample::asEffect);
}

const Bindings kBindings(DescribeEventSound);

}  // namespace
}  // namespace EventSound
