#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "framework/audio/audio_mixer_manager.h"
#include "platform/audio/audio_source.h"

namespace VelKit {

/// Plays clips of the hall's package on the mixer groups, and keeps the short ones loaded.
///
/// Each `Play` gives its source at once, before the clip has loaded; an empty source name means a pooled one. With a
/// start volume below 1 the channel fades from it to the end volume once the clip plays. All but music and environment
/// are refused, and give no source, while the effect ceiling is 0.
class AudioManagerWithMixer : public ComponentSingleton<AudioManagerWithMixer> {
public:
    using Source = Ref<Platform::AudioSource>;
    using Text = const std::string&;
    using Started = Delegate<void(float startVolume, float endVolume, float duration)>;

    /// As the start of a fade: from where the volume is now.
    static constexpr float kCurrentVolume = -1;

    void init();

    /// A path with "Audio/Common" in it always plays on the group `OTHER`.
    Source PlayBasic(Text audioPath, AudioMixerGroupType groupType, Text audioSourceName = "", bool isLoop = false,
                     Started callback = {}, float startVolume = 1, float endVolume = 1, float duration = 1);

    Source PlayBgm(Text audioSourceName, Text audioPath, float startVolume = 1, float endVolume = 1,
                   float duration = 1);
    Source PlayEnv(Text audioSourceName, Text audioPath, float startVolume = 1, float endVolume = 1,
                   float duration = 1);
    /// With `isInterupt`, a line takes the named source over from the line before.
    Source PlayPayedChat(Text audioPath, bool isInterupt = false, Text audioSourceName = "", float startVolume = 1,
                         float endVolume = 1, float duration = 1);
    Source PlayNormalChat(Text audioPath, bool isInterupt = false, Text audioSourceName = "", float startVolume = 1,
                          float endVolume = 1, float duration = 1);
    /// The sound of a discarded tile.
    Source PlayChupai(Text audioPath, float startVolume = 1, float endVolume = 1, float duration = 1);
    Source PlayEffect(Text audioPath, float startVolume = 1, float endVolume = 1, float duration = 1);
    Source PlayRoleStateAudio(Text audioPath, Text audioSourceName = "", bool isLoop = false, float startVolume = 1);

    void FadeBgm(float endVolume, float duration, float startVolume = kCurrentVolume);
    /// A fade that takes no time from the current volume also marks the music as not playing.
    void FadeEnv(float endVolume, float duration, float startVolume = kCurrentVolume);
    void FadeChat(float endVolume, float duration, float startVolume = kCurrentVolume);
    void FadeChupai(float endVolume, float duration, float startVolume = kCurrentVolume);
    void FadeEffect(float endVolume, float duration, float startVolume = kCurrentVolume);
    void MuteEnv(bool isMute, float duration);

    void LoadBgmFinishCallback(float startVolume, float endVolume, float duration);
    /// Does not raise a muted environment.
    void LoadEnvFinishCallback(float startVolume, float endVolume, float duration);
    void LoadChatFinishCallback(float startVolume, float endVolume, float duration);
    void LoadChupaiFinishCallback(float startVolume, float endVolume, float duration);
    void LoadEffectFinishCallback(float startVolume, float endVolume, float duration);

    /// Stops a cached clip, which music and environment never are.
    void StopAudioEff(Text audioPath, Text audioSourceName = "");
    void StopAudioEffByAudioSource(Text audioSourceName);
    void ClearAudioClip() { audioClipDic.clear(); }
    void DestroyAudioAssets();

    /// For a voice line, its folder's name in lower case and ".ab".
    static std::optional<std::string> getBundleName(Text path);

protected:
    void DropReferences() override;

private:
    struct Channel;
    struct Ramp {
        float start, end, duration;
    };

    Source Play(const Channel& channel, Text audioPath, Text audioSourceName, Ramp ramp);
    Source PlayChat(AudioMixerGroupType group, Text audioPath, bool isInterupt, Text audioSourceName, Ramp ramp);

    std::unordered_map<std::string, Ref<Platform::AudioClip>> audioClipDic;
    /// By source name, the music or environment that was asked for last. Loads may end in another order.
    std::unordered_map<std::string, std::string> wantedTracks;
    bool isEnvMute = false;
};

}  // namespace VelKit
