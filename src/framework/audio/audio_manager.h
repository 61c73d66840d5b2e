#pragma once

#include <string>

#include "framework/core/component_singleton.h"

namespace VelKit {

/// The hall's sound, as views and scripts use it. A path names a clip of the hall's package; volumes go from 0 to 1.
class AudioManager : public ComponentSingleton<AudioManager> {
public:
    using Text = const std::string&;

    /// Takes both volumes from the settings, and forgets the cached clips.
    void init();
    void SetEffectAudioVolume(float v);
    void SetBgAudioVolume(float v);

    /// Fades a track in, and remembers the one before. The track that is playing goes on undisturbed, unless the replay
    /// is forced or there was none before it.
    void StartPlayBgAudio(std::string audioPath, bool forceReplay = false);
    void PlayLastBgAudio();
    /// Plays a track without making it the current one.
    void PlaySingleBgm(Text audioPath);
    /// Starts the current track again.
    void PlayBgAudio();
    /// These silence music and environment. The sources run on until the next start.
    void StopBgAudio();
    void PauseBgAudio();

    void StartPlayBgEnvironmentAudio(Text audioPath);
    void StopBgEnvironmentAudio();
    void PauseBgEnvironmentAudio() { StopBgEnvironmentAudio(); }
    void SetBgEnvironmentAudioMute(bool state);

    void StartPlayEffectAudio(Text audioPath);
    /// `isNormal` is not used.
    void StartChatAudio(Text audioPath, bool isNormal = true, bool isInterupt = false, Text audioSourceName = "");
    void StartMJAudio(Text audioPath);
    void PlayRoleStateAudio(Text audioPath, Text audioSourceName = "", bool isLoop = false);
    void StopAudioEff(Text audioPath, Text audioSourceName = "");
    void StopAudioEffByAudioSource(Text audioSourceName);

    /// Destroys every source, and forgets the cached clips.
    void DestroyAudioAssets();

    /// Scripts call these three; they do nothing.
    void SetBgEnvironmentAudioVolume(float) {}
    void ChangeAudio(const Value& /*flag*/) {}
    void clearAudioClip() {}

    void OnDestroy() override;

    bool isPlayBg = false;
    std::string mBgEnvironmentPath;  ///< For scripts.

private:
    void FadeInTrack(Text audioPath);
    void OnAudioConfigurationChanged(bool deviceWasChanged);

    std::string mBgPath;
    std::string mlastBgPath;
};

}  // namespace VelKit
