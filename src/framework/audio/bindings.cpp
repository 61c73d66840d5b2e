/*
 * Registers the hall's sound singletons under text names, so that they can be reached by name: the
 * facade, the player with mixers, the source manager and the mixer manager. Each function
 * describes one class by chaining pairs of a name and a member pointer, and the array at the end
 * holds all four functions. The functions share no state. The braced lists after some methods hold
 * values for their last parameters, because a member pointer carries no default arguments.
 */
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_manager_with_mixer.h"
#include "framework/audio/audio_source_manager.h"
#include "framework/core/describe_singleton.h"

namespace VelKit {

using namespace Platform;

namespace {

void DescribeFacade() {
    using Self = AudioManager;
    // The compiler checks the member pointers but not the strings. Renaming a member in C++
    // therefore leaves the registered name as it was, while changing a string here breaks whoever
    // looks it up, without a compile error. This is why the spelling of each name, such as the
    // small letter in "init", has to be kept.
    DescribeSingleton<Self>("AudioManager")
        .State("isPlayBg", &Self::isPlayBg)
        .State("mBgEnvironmentPath", &Self::mBgEnvironmentPath)
        .Method("init", &Self::init)
        .Method("SetEffectAudioVolume", &Self::SetEffectAudioVolume)
        .Method("SetBgAudioVolume", &Self::SetBgAudioVolume)
        .Method("StartPlayBgAudio", &Self::StartPlayBgAudio, {false})
        .Method("PlayLastBgAudio", &Self::PlayLastBgAudio)
        .Method("PlaySingleBgm", &Self::PlaySingleBgm)
        .Method("PlayBgAudio", &Self::PlayBgAudio)
        .Method("StopBgAudio", &Self::StopBgAudio)
        .Method("PauseBgAudio", &Self::PauseBgAudio)
        .Method("StartPlayBgEnvironmentAudio", &Self::StartPlayBgEnvironmentAudio)
        .Method("StopBgEnvironmentAudio", &Self::StopBgEnvironmentAudio)
        .Method("PauseBgEnvironmentAudio", &Self::PauseBgEnvironmentAudio)
        .Method("SetBgEnvironmentAudioMute", &Self::SetBgEnvironmentAudioMute)
        .Method("SetBgEnvironmentAudioVolume", &Self::SetBgEnvironmentAudioVolume)
        .Method("StartPlayEffectAudio", &Self::StartPlayEffectAudio)
        .Method("StartChatAudio", &Self::StartChatAudio, {true, false, ""})
        .Method("StartMJAudio", &Self::StartMJAudio)
        .Method("PlayRoleStateAudio", &Self::PlayRoleStateAudio, {"", false})
        .Method("StopAudioEff", &Self::StopAudioEff, {""})
        .Method("StopAudioEffByAudioSource", &Self::StopAudioEffByAudioSource)
        .Method("DestroyAudioAssets", &Self::DestroyAudioAssets)
        .Method("ChangeAudio", &Self::ChangeAudio, {nullptr})
        .Method("clearAudioClip", &Self::clearAudioClip);
}

void DescribePlayer() {
    using Self = AudioManagerWithMixer;
    // The number of values in a list tells how many of the last parameters it covers: six for
    // PlayBasic, three for PlayBgm, one for FadeBgm. These literals are separate from any defaults
    // in the class's own declaration, so a change in one place does not reach the other. The Fade
    // methods name the constant kCurrentVolume instead of a number, and so follow a change of its
    // value.
    DescribeSingleton<Self>("AudioManagerWithMixer")
        .Method("init", &Self::init)
        .Method("PlayBasic", &Self::PlayBasic, {"", false, nullptr, 1, 1, 1})
        .Method("PlayBgm", &Self::PlayBgm, {1, 1, 1})
        .Method("PlayEnv", &Self::PlayEnv, {1, 1, 1})
        .Method("PlayPayedChat", &Self::PlayPayedChat, {false, "", 1, 1, 1})
        .Method("PlayNormalChat", &Self::PlayNormalChat, {false, "", 1, 1, 1})
        .Method("PlayChupai", &Self::PlayChupai, {1, 1, 1})
        .Method("PlayEffect", &Self::PlayEffect, {1, 1, 1})
        .Method("PlayRoleStateAudio", &Self::PlayRoleStateAudio, {"", false, 1})
        .Method("FadeBgm", &Self::FadeBgm, {Self::kCurrentVolume})
        .Method("FadeEnv", &Self::FadeEnv, {Self::kCurrentVolume})
        .Method("FadeChat", &Self::FadeChat, {Self::kCurrentVolume})
        .Method("FadeChupai", &Self::FadeChupai, {Self::kCurrentVolume})
        .Method("FadeEffect", &Self::FadeEffect, {Self::kCurrentVolume})
        .Method("MuteEnv", &Self::MuteEnv)
        .Method("LoadBgmFinishCallback", &Self::LoadBgmFinishCallback)
        .Method("LoadEnvFinishCallback", &Self::LoadEnvFinishCallback)
        .Method("LoadChatFinishCallback", &Self::LoadChatFinishCallback)
        .Method("LoadChupaiFinishCallback", &Self::LoadChupaiFinishCallback)
        .Method("LoadEffectFinishCallback", &Self::LoadEffectFinishCallback)
        .Method("StopAudioEff", &Self::StopAudioEff, {""})
        .Method("StopAudioEffByAudioSource", &Self::StopAudioEffByAudioSource)
        .Method("ClearAudioClip", &Self::ClearAudioClip)
        .Method("DestroyAudioAssets", &Self::DestroyAudioAssets);
}

void DescribeSources() {
    using Self = AudioSourceManager;
    // Only part of the class is registered. GetExclusiveAudioSource, Withhold and GiveBack have no
    // entry, so a source that is taken by name through GetAvailableAudioSource returns to the pool
    // when FinishClipLoadAndPlay is called for it.
    DescribeSingleton<Self>("AudioSourceManager")
        .Method("GetAudioSourceByName", &Self::GetAudioSourceByName)
        .Method("GetAvailableAudioSource", &Self::GetAvailableAudioSource)
        .Method("GetPointAudioSource", &Self::GetPointAudioSource)
        .Method("FinishClipLoadAndPlay", &Self::FinishClipLoadAndPlay)
        .Method("DestroyAudioAssets", &Self::DestroyAudioAssets);
}

void DescribeMixers() {
    using Self = AudioMixerManager;
    // The enumerators count up from BGM = 1, so OTHER is 7. A new enumerator needs its own pair
    // here, since the list is written by hand and the compiler does not compare it with the enum.
    DescribeEnum<AudioMixerGroupType>("AudioMixerGroupType", {{"BGM", AudioMixerGroupType::BGM},
                                                              {"ENV", AudioMixerGroupType::ENV},
                                                              {"CHAT1", AudioMixerGroupType::CHAT1},
                                                              {"CHAT2", AudioMixerGroupType::CHAT2},
                                                              {"CHUPAI", AudioMixerGroupType::CHUPAI},
                                                              {"EFFECT", AudioMixerGroupType::EFFECT},
                                                              {"OTHER", AudioMixerGroupType::OTHER}});
    // Only the seven mixers are registered. The groups are not, because GetGroups finds them
    // inside the mixers, and the two ceilings and the volume methods are left to C++ callers.
    DescribeSingleton<Self>("AudioMixerManager")
        .Field("bgmAndEnvMixer", &Self::bgmAndEnvMixer)
        .Field("chatMixer", &Self::chatMixer)
        .Field("chuPaiAndEffectMixer", &Self::chuPaiAndEffectMixer)
        .Field("masterMixer", &Self::masterMixer)
        .Field("nonChatMixer", &Self::nonChatMixer)
        .Field("bgmMixer", &Self::bgmMixer)
        .Field("envMixer", &Self::envMixer);
}

// The four functions are local to this file and nothing else refers to them, so one that is left
// out of this array never runs, and its class stays unregistered.
const Bindings kBindings[] = {Bindings(DescribeFacade), Bindings(DescribePlayer), Bindings(DescribeSources),
                              Bindings(DescribeMixers)};

}  // namespace
}  // namespace VelKit
