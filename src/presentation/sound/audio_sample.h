#pragma once

#include "platform/packages/handles.h"
#include "presentation/sound/event_sound_3d.h"
#include "presentation/sound/event_sound_map.h"

namespace EventSound {

/// Plays sounds by their short names: on a music channel, on an effect channel, or in 3D from a pool. It lives on the
/// persistent object "Audio". Before `InitAudio`, and for a name that the map lacks, nothing plays.
///
///     const auto bundle = package->LoadAllAssetsAsync("Assets/GameRes/Sound/EventMap");
///     co_await bundle;
///     AudioSample::InitAudio(bundle);
///     AudioSample::PlayEffect("coin");
///
/// Whoever plays in 3D answers "AUDIO_RECYCLE_SOUND_3D" with `soundPool3D()->Recycle(object)`.
class AudioSample : public Platform::Component {
public:
    using Pool = ObjectPool<EventSound3D>;
    using Target = const Ref<Platform::SceneObject>&;

    /// Made when there is none.
    static Ref<AudioSample> inst();

    /// The bundle holds the map "EventMap", and every text asset in it is a bank.
    static void InitAudio(const Ref<Platform::AllAssetsHandle>& bundle);

    static void PlayMusic(const std::string& fileName, bool is3D = false, Target obj3D = {});
    static void PlayEffect(const std::string& fileName, bool is3D = false, Target obj3D = {});
    /// Does on the emitter what the record says, if there is one.
    static void PlayFunc(const Ref<EventSoundEmitter>& emitter, const std::shared_ptr<EventParam>& record);

    static void StopMusic() { inst()->asMusic->Stop(); }
    /// Stops every 3D sound too.
    static void StopEffect();
    static void PauseMusic() { inst()->asMusic->Pause(); }
    static void ContinueMusic() { inst()->asMusic->Reuse(); }

    /// Either also sets the volume of every 3D sound in use.
    static void SetMusicVolume(float volume);
    static void SetEffectVolume(float volume);

    static Ref<EventSoundMap> eventMap();
    /// Null before the first is made, and after the tear-down.
    static std::shared_ptr<Pool> soundPool3D();

    void OnQuit() override;

    Ref<EventSoundEmitter> asMusic;
    Ref<EventSoundEmitter> asEffect;
};

}  // namespace EventSound
