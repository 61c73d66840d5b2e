/*
 * Turns short sound names into playing events. `InitAudio` loads the banks, keeps the map and
 * makes the pool; afterwards `PlayMusic` and `PlayEffect` look up a name's record, choose the
 * channel or a pooled 3D sound, start it and set its volume. The two channels live on one
 * persistent object that `inst` makes on demand. Map, banks, pool and volumes are held in a single
 * state outside that object, and music and effects share the one pool.
 */
#include "presentation/sound/audio_sample.h"

#include "platform/audio/sound_listener.h"
#include "platform/core/lasting.h"
#include "platform/scene/asset.h"

namespace EventSound {

using namespace Platform;

namespace {

constexpr int kPoolSize = 10;
// The size when a 3D sound is wanted and no live pool exists.
constexpr int kLatePoolSize = 5;

struct State {
    Ref<AudioSample> _inst;
    Ref<EventSoundMap> eventMap;
    std::vector<Ref<TextAsset>> textAssetArr;
    std::shared_ptr<AudioSample::Pool> soundPool3D;
    float musicVolume = 1;
    float effectVolume = 1;
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

void MakePool(int size) {
    const Ref<SceneObject> moudle = SceneObject::Create();
    moudle->AddComponent<EventSound3D>();
    // The new pool replaces the state's earlier one; whoever still holds that pointer keeps the
    // old pool.
    TheState().soundPool3D = std::make_shared<AudioSample::Pool>(size, moudle);
}

Ref<EventSoundEmitter> Take3DSound(AudioSample::Target obj3D) {
    // The accessor also gives null for a pool that is no longer alive, so a dead one is replaced
    // before `Reuse`.
    if (!AudioSample::soundPool3D()) MakePool(kLatePoolSize);
    const Ref<EventSound3D> sound = TheState().soundPool3D->Reuse();
    sound->AttachObj(obj3D);
    return sound;
}

void PlayByName(const Ref<EventSoundEmitter>& channel, float volume, const std::string& fileName, bool is3D,
                AudioSample::Target obj3D) {
    if (!TheState().eventMap) return;
    // The lookup comes before a sound is taken, so an unknown name uses up nothing from the pool.
    const std::shared_ptr<EventParam> record = TheState().eventMap->GetSoundEventParam(fileName);
    if (!record) return;

    const Ref<EventSoundEmitter> emitter = is3D ? Take3DSound(obj3D) : channel;
    AudioSample::PlayFunc(emitter, record);
    // A pooled sound may have served the other channel last, so its volume is set at each start.
    emitter->SetVolume(volume);
}

/// The channel, and every 3D sound in use.
std::vector<Ref<EventSoundEmitter>> WithPooled(Ref<EventSoundEmitter> channel) {
    // The braces make a vector with one element, the channel.
    std::vector emitters{std::move(channel)};
    if (const auto pool = AudioSample::soundPool3D()) {
        // The handle's own `operator bool` is the filter, so empty entries are skipped and callers
        // can use each emitter unchecked.
        std::ranges::copy_if(pool->currentUsing, std::back_inserter(emitters), &Ref<EventSound3D>::operator bool);
    }
    return emitters;
}

}  // namespace

Ref<AudioSample> AudioSample::inst() {
    // A reference into the state, so the assignment below stores the new instance for later calls.
    Ref<AudioSample>& front = TheState()._inst;
    if (front) return front;

    const Ref<SceneObject> object = SceneObject::Create("Audio");
    object->MakePersistent();
    front = object->AddComponent<AudioSample>();
    front->asMusic = object->AddComponent<EventSoundEmitter>();
    front->asEffect = object->AddComponent<EventSoundEmitter>();
    return front;
}

void AudioSample::InitAudio(const Ref<AllAssetsHandle>& bundle) {
    inst()->Node()->AddComponent<SoundListener>();

    State& state = TheState();
    state.textAssetArr.clear();
    // Cleared first, so that a bundle without the map leaves none, and then nothing plays by name.
    state.eventMap = nullptr;
    for (const Ref<Object>& asset : bundle->AssetObjects()) {
        if (const auto bank = asset.As<TextAsset>()) {
            SoundEvents::LoadBank(bank->name, bank->bytes);
            // Kept because `OnQuit` unloads the banks by these names.
            state.textAssetArr.push_back(bank);
        } else if (const auto map = asset.As<EventSoundMap>(); map && map->name == "EventMap") {
            state.eventMap = map;
        }
    }
    MakePool(kPoolSize);
}

void AudioSample::PlayMusic(const std::string& fileName, bool is3D, Target obj3D) {
    PlayByName(inst()->asMusic, TheState().musicVolume, fileName, is3D, obj3D);
}

void AudioSample::PlayEffect(const std::string& fileName, bool is3D, Target obj3D) {
    PlayByName(inst()->asEffect, TheState().effectVolume, fileName, is3D, obj3D);
}

void AudioSample::PlayFunc(const Ref<EventSoundEmitter>& emitter, const std::shared_ptr<EventParam>& record) {
    if (!record) return;
    // A record's "coin" becomes "event:/coin", while a name that contains the prefix is passed on
    // unchanged.
    const bool hasPrefix = record->eventName.find("event:/") != std::string::npos;
    emitter->SetEventNmae(hasPrefix ? record->eventName : "event:/" + record->eventName);
    // A transition does not start the event here; its record sets the event's name and, if it has
    // one, the parameter.
    if (!record->isTransition) emitter->Play();
    if (!record->paramName.empty()) emitter->SetParameter(record->paramName, record->paramValue);
}

void AudioSample::StopEffect() {
    for (const auto& emitter : WithPooled(inst()->asEffect)) emitter->Stop();
}

void AudioSample::SetMusicVolume(float volume) {
    // Remembered for sounds that start later; the loop reaches those in use now. As the pool is
    // shared, the later setter wins there: music at 0.2 and then effects at 0.8 leave the pooled
    // sounds at 0.8.
    TheState().musicVolume = volume;
    for (const auto& emitter : WithPooled(inst()->asMusic)) emitter->SetVolume(volume);
}

void AudioSample::SetEffectVolume(float volume) {
    TheState().effectVolume = volume;
    for (const auto& emitter : WithPooled(inst()->asEffect)) emitter->SetVolume(volume);
}

Ref<EventSoundMap> AudioSample::eventMap() { return TheState().eventMap; }

std::shared_ptr<AudioSample::Pool> AudioSample::soundPool3D() {
    const std::shared_ptr<Pool>& pool = TheState().soundPool3D;
    return pool && pool->IsAlive() ? pool : nullptr;
}

void AudioSample::OnQuit() {
    for (const Ref<TextAsset>& bank : TheState().textAssetArr) SoundEvents::UnloadBank(bank->name);
}

}  // namespace EventSound
