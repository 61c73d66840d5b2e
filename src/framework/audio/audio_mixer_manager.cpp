/*
 * Maps volumes from 0 to 1 onto the decibel parameters of several mixers and keeps the user's
 * ceilings over them. SetVolume, GetVolume, DoFade and DoKill go through LevelOf, which picks the
 * mixer, the parameter and the ceiling for a volume type. Music and environment are capped on the
 * master parameter of their own mixer, the other limited volumes on the parameter itself.
 * GetGroups fills the group fields that GetAudioMixerGroupByType returns, so it has to run first.
 */
#include "framework/audio/audio_mixer_manager.h"

#include "platform/tween/tweens.h"

namespace VelKit {

using namespace Platform;

/// One exposed parameter of a mixer.
struct AudioMixerManager::Level {
    static constexpr float kRangeDecibels = 80;

    // The inverse of Set: -40 dB gives 0.5. A missing mixer or parameter reads as 0 dB, so as 1.
    float Get() const { return (mixer ? mixer->GetFloat(parameter).value_or(0) : 0) / kRangeDecibels + 1; }

    void Set(float v) const {
        // The scale is linear in decibels: 1 gives 0 dB, 0.5 gives -40 and 0 gives -80.
        if (mixer) mixer->SetFloat(parameter, (v - 1) * kRangeDecibels);
    }

    float Capped(float v) const { return std::min(v, ceiling); }
    void SetCapped(float v) const { Set(Capped(v)); }

    // LevelOf and the master setters fill these by position, so their order matters. A level
    // without a ceiling is not capped.
    Ref<AudioMixer> mixer;
    const char* parameter = "";
    float ceiling = std::numeric_limits<float>::infinity();
};

AudioMixerManager::Level AudioMixerManager::LevelOf(AudioMixerVolumeType volumeType) const {
    using enum AudioMixerVolumeType;
    switch (volumeType) {
        case MASTER_VOLUME: return {masterMixer, "MasterVolume"};
        // Music and environment have no ceiling here, so their fades run the full range while the
        // master parameter holds the user's limit.
        case BGM_VOLUME: return {bgmMixer, "BgmGroupVolume"};
        case ENV_VOLUME: return {envMixer, "EnvGroupVolume"};
        case CHAT_VOLUME: return {chatMixer, "ChatMixerMasterVolume", generalEffectMaxVolume};
        case CHUPAI_VOLUME: return {chuPaiAndEffectMixer, "ChupaiGroupVolume", generalEffectMaxVolume};
        case EFFECT_VOLUME: return {chuPaiAndEffectMixer, "EffectGroupVolume", generalEffectMaxVolume};
        case OTHER_VOLUME: return {masterMixer, "OtherGroupVolume", generalEffectMaxVolume};
    }
    // A level without a mixer ignores what is set and reads as 1.
    return {};
}

void AudioMixerManager::GetGroups() {
    const auto find = [](const Ref<AudioMixer>& mixer, const char* name) {
        return mixer ? Ref(At(mixer->FindMatchingGroups(name), 0)) : nullptr;
    };
    bgmGroup = find(bgmMixer, "BgmGroup");
    envGroup = find(envMixer, "EnvGroup");
    chat1Group = find(chatMixer, "Chat1Group");
    chat2Group = find(chatMixer, "Chat2Group");
    chuPaiGroup = find(chuPaiAndEffectMixer, "ChuPaiGroup");
    effectGroup = find(chuPaiAndEffectMixer, "EffectGroup");
    otherGroup = find(masterMixer, "OtherGroup");
}

Ref<AudioMixerGroup> AudioMixerManager::GetAudioMixerGroupByType(AudioMixerGroupType groupType) const {
    using enum AudioMixerGroupType;
    switch (groupType) {
        case BGM: return bgmGroup;
        case ENV: return envGroup;
        case CHAT1: return chat1Group;
        case CHAT2: return chat2Group;
        case CHUPAI: return chuPaiGroup;
        case OTHER: return otherGroup;
        default: return effectGroup;
    }
}

void AudioMixerManager::SetVolume(AudioMixerVolumeType volumeType, float v) { LevelOf(volumeType).SetCapped(v); }

float AudioMixerManager::GetVolume(AudioMixerVolumeType volumeType) const { return LevelOf(volumeType).Get(); }

void AudioMixerManager::DoFade(AudioMixerVolumeType volumeType, float endValue, float duration) {
    const Level level = LevelOf(volumeType);
    if (!level.mixer) return;
    if (duration <= 0) return level.SetCapped(endValue);
    // The lambdas copy the level, so the ceiling is the one in force when the fade starts. The
    // tween is tied to the mixer, which is how DoKill finds it.
    Tweens::To(
        level.mixer, [level] { return level.Get(); }, [level](float v) { level.Set(v); }, level.Capped(endValue),
        duration);
}

void AudioMixerManager::DoKill(AudioMixerVolumeType volumeType) {
    if (const auto mixer = LevelOf(volumeType).mixer) Tween::KillAllOf(mixer);
}

void AudioMixerManager::SetBgmMasterVolume(float v) {
    Level{bgmMixer, "BgmMixerMasterVolume", bgmMaxVolume}.SetCapped(v);
}

// The environment follows the effect ceiling, not the music one.
void AudioMixerManager::SetEnvMasterVolume(float v) {
    Level{envMixer, "EnvMixerMasterVolume", generalEffectMaxVolume}.SetCapped(v);
}

void AudioMixerManager::SetBgmMaxVolume(float v) {
    // The ceiling is stored first because the setter caps against it: going from 0 to 1 the other
    // way round would leave the music at 0.
    bgmMaxVolume = v;
    SetBgmMasterVolume(v);
}

void AudioMixerManager::SetGeneralEffectMaxVolume(float v) {
    // As with the music, the new ceiling has to be in place before the levels are set, or raising
    // it would have no effect on them.
    generalEffectMaxVolume = v;
    SetChatVolume(v);
    SetEnvMasterVolume(v);
    SetChupaiVolume(v);
    SetEffectVolume(v);
    SetOtherVolume(v);
}

}  // namespace VelKit
