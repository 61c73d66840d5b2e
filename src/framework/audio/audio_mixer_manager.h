#pragma once

#include "framework/core/component_singleton.h"
#include "platform/audio/audio_mixer.h"

namespace VelKit {

enum class AudioMixerGroupType : int32_t { BGM = 1, ENV, CHAT1, CHAT2, CHUPAI, EFFECT, OTHER };

enum class AudioMixerVolumeType : int32_t {
    MASTER_VOLUME = 1,
    CHAT_VOLUME,
    BGM_VOLUME,
    ENV_VOLUME,
    CHUPAI_VOLUME,
    EFFECT_VOLUME,
    OTHER_VOLUME
};

/// The levels of the hall's mixers, which the first scene assigns. A volume is linear from 0 to 1 here, and
/// (v - 1) x 80 decibels in the mixer. A mixer that was not assigned is left out: its sounds play unrouted.
class AudioMixerManager : public ComponentSingleton<AudioMixerManager> {
public:
    void init() { GetGroups(); }
    /// Finds the groups in the mixers by their names.
    void GetGroups();
    /// An unknown type gives the effect group.
    Ref<Platform::AudioMixerGroup> GetAudioMixerGroupByType(AudioMixerGroupType groupType) const;

    /// Chat, tile discards, effects and other sounds stay under the effect ceiling.
    void SetVolume(AudioMixerVolumeType volumeType, float v);
    /// 1 when the mixer does not expose it.
    float GetVolume(AudioMixerVolumeType volumeType) const;
    void DoFade(AudioMixerVolumeType volumeType, float endValue, float duration);
    /// Stops every fade on the mixer that has this volume.
    void DoKill(AudioMixerVolumeType volumeType);

    void SetMasterVolume(float v) { SetVolume(AudioMixerVolumeType::MASTER_VOLUME, v); }
    void SetChatVolume(float v) { SetVolume(AudioMixerVolumeType::CHAT_VOLUME, v); }
    void SetBgmVolume(float v) { SetVolume(AudioMixerVolumeType::BGM_VOLUME, v); }
    void SetEnvVolume(float v) { SetVolume(AudioMixerVolumeType::ENV_VOLUME, v); }
    void SetChupaiVolume(float v) { SetVolume(AudioMixerVolumeType::CHUPAI_VOLUME, v); }
    void SetEffectVolume(float v) { SetVolume(AudioMixerVolumeType::EFFECT_VOLUME, v); }
    void SetOtherVolume(float v) { SetVolume(AudioMixerVolumeType::OTHER_VOLUME, v); }
    float GetMasterVolume() const { return GetVolume(AudioMixerVolumeType::MASTER_VOLUME); }
    float GetChatVolume() const { return GetVolume(AudioMixerVolumeType::CHAT_VOLUME); }
    float GetBgmVolume() const { return GetVolume(AudioMixerVolumeType::BGM_VOLUME); }
    float GetEnvVolume() const { return GetVolume(AudioMixerVolumeType::ENV_VOLUME); }
    float GetChupaiVolume() const { return GetVolume(AudioMixerVolumeType::CHUPAI_VOLUME); }
    float GetEffectVolume() const { return GetVolume(AudioMixerVolumeType::EFFECT_VOLUME); }
    float GetOtherVolume() const { return GetVolume(AudioMixerVolumeType::OTHER_VOLUME); }

    /// Under the music ceiling.
    void SetBgmMasterVolume(float v);
    /// Under the effect ceiling.
    void SetEnvMasterVolume(float v);
    /// Each sets a ceiling, and every volume under it to the same.
    void SetBgmMaxVolume(float v);
    void SetGeneralEffectMaxVolume(float v);

    Ref<Platform::AudioMixer> bgmAndEnvMixer;  ///< Only routes, as does `nonChatMixer`.
    Ref<Platform::AudioMixer> chatMixer;
    Ref<Platform::AudioMixer> chuPaiAndEffectMixer;
    Ref<Platform::AudioMixer> masterMixer;
    Ref<Platform::AudioMixer> nonChatMixer;
    Ref<Platform::AudioMixer> bgmMixer;
    Ref<Platform::AudioMixer> envMixer;
    Ref<Platform::AudioMixerGroup> bgmGroup, envGroup, chat1Group, chat2Group, chuPaiGroup, effectGroup, otherGroup;
    float bgmMaxVolume = 1;
    float generalEffectMaxVolume = 1;

private:
    struct Level;
    Level LevelOf(AudioMixerVolumeType volumeType) const;
};

}  // namespace VelKit
