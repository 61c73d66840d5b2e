/*
 * Remembers the current music track and the one before it, and turns the requests of views and
 * scripts into calls on the player and the mixer. Music starts go through FadeInTrack, which
 * restores the music ceiling from the settings before it asks for the clip. The flag isPlayBg
 * decides whether a repeated request counts as already playing; the player clears it when the
 * environment is silenced at once. The saved volumes apply, and device changes are heard, only
 * after init.
 */
#include "framework/audio/audio_manager.h"

#include "framework/audio/audio_manager_with_mixer.h"
#include "framework/core/serialize_data.h"
#include "platform/audio/audio_output.h"

namespace VelKit {

using namespace Platform;

namespace {

constexpr float kFadeInFrom = 0.6f;

/// Has the player act, unless the app is quitting.
template <class Action, class... Arguments>
void TellPlayer(Action action, const Arguments&... arguments) {
    if (const auto player = AudioManagerWithMixer::Instance()) std::invoke(action, *player, arguments...);
}

}  // namespace

void AudioManager::init() {
    TellPlayer(&AudioManagerWithMixer::init);
    SetBgAudioVolume(SerializeData::GetFloat(SettingKeys::kBgmVolume, 1));
    SetEffectAudioVolume(SerializeData::GetFloat(SettingKeys::kSfxVolume, 1));

    // A second init must not subscribe again, or one configuration change would restart the music
    // twice.
    const Delegate<void(bool)> listener(this, &AudioManager::OnAudioConfigurationChanged);
    if (!AudioOutput::ConfigurationChanged().Contains(listener)) AudioOutput::ConfigurationChanged() += listener;
}

void AudioManager::OnDestroy() {
    // The delegate points at this object, so it has to leave the event before the object goes.
    AudioOutput::ConfigurationChanged() -= {this, &AudioManager::OnAudioConfigurationChanged};
    ComponentSingleton::OnDestroy();
}

void AudioManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
    if (deviceWasChanged) {
        AudioConfiguration configuration = AudioOutput::GetConfiguration();
        configuration.dspBufferSize = 256;
        AudioOutput::Reset(configuration);
    }
    PlayBgAudio();
}

void AudioManager::SetEffectAudioVolume(float v) {
    if (const auto mixer = AudioMixerManager::Instance()) mixer->SetGeneralEffectMaxVolume(v);
}

void AudioManager::SetBgAudioVolume(float v) {
    if (const auto mixer = AudioMixerManager::Instance()) mixer->SetBgmMaxVolume(v);
}

// StopBgAudio leaves the music ceiling at 0, so the setting is read again here; without that the
// new track would stay silent. Tracks share the source "bgm", so a new one takes over from the
// old.
void AudioManager::FadeInTrack(Text audioPath) {
    SetBgAudioVolume(SerializeData::GetFloat(SettingKeys::kBgmVolume, 1));
    TellPlayer(&AudioManagerWithMixer::PlayBgm, "bgm", audioPath, kFadeInFrom, 1.f, 1.f);
}

void AudioManager::StartPlayBgAudio(std::string audioPath, bool forceReplay) {
    const bool isPlayingAlready = isPlayBg && mBgPath == audioPath;
    // Starting A first leaves mlastBgPath empty, so a second request for A replays it. Starting B
    // then stores A as the track before.
    const bool replays = isPlayingAlready && (forceReplay || mlastBgPath.empty());
    if (!replays) mlastBgPath = mBgPath;
    if (isPlayingAlready && !replays) return;

    mBgPath = std::move(audioPath);
    PlayBgAudio();
    isPlayBg = true;
}

// The path is passed by value because StartPlayBgAudio overwrites mlastBgPath before it uses its
// argument. With A before and B current, A starts and B becomes the one before, so repeated calls
// alternate.
void AudioManager::PlayLastBgAudio() { StartPlayBgAudio(mlastBgPath.empty() ? mBgPath : mlastBgPath); }

void AudioManager::PlaySingleBgm(Text audioPath) {
    // An empty mlastBgPath makes the next StartPlayBgAudio for the current track replay it,
    // although isPlayBg may still be true. Otherwise the single track would go on in its place.
    mlastBgPath.clear();
    FadeInTrack(audioPath);
}

void AudioManager::PlayBgAudio() { FadeInTrack(mBgPath); }

// Silencing the environment also clears isPlayBg, so a later start of the same path is not taken
// for one already playing.
void AudioManager::StopBgAudio() {
    SetBgAudioVolume(0);
    StopBgEnvironmentAudio();
}

void AudioManager::PauseBgAudio() {
    TellPlayer(&AudioManagerWithMixer::FadeBgm, 0.f, 0.f, AudioManagerWithMixer::kCurrentVolume);
    PauseBgEnvironmentAudio();
}

void AudioManager::StartPlayBgEnvironmentAudio(Text audioPath) {
    TellPlayer(&AudioManagerWithMixer::PlayEnv, "env", audioPath, kFadeInFrom, 1.f, 1.f);
}

void AudioManager::StopBgEnvironmentAudio() {
    TellPlayer(&AudioManagerWithMixer::FadeEnv, 0.f, 0.f, AudioManagerWithMixer::kCurrentVolume);
}

void AudioManager::SetBgEnvironmentAudioMute(bool state) { TellPlayer(&AudioManagerWithMixer::MuteEnv, state, 1.f); }

void AudioManager::StartPlayEffectAudio(Text audioPath) {
    TellPlayer(&AudioManagerWithMixer::PlayEffect, audioPath, 1.f, 1.f, 1.f);
}

void AudioManager::StartChatAudio(Text audioPath, bool, bool isInterupt, Text audioSourceName) {
    TellPlayer(&AudioManagerWithMixer::PlayPayedChat, audioPath, isInterupt, audioSourceName, 1.f, 1.f, 1.f);
}

void AudioManager::StartMJAudio(Text audioPath) {
    TellPlayer(&AudioManagerWithMixer::PlayNormalChat, audioPath, false, "", 1.f, 1.f, 1.f);
}

void AudioManager::PlayRoleStateAudio(Text audioPath, Text audioSourceName, bool isLoop) {
    TellPlayer(&AudioManagerWithMixer::PlayRoleStateAudio, audioPath, audioSourceName, isLoop, 1.f);
}

void AudioManager::StopAudioEff(Text audioPath, Text audioSourceName) {
    TellPlayer(&AudioManagerWithMixer::StopAudioEff, audioPath, audioSourceName);
}

void AudioManager::StopAudioEffByAudioSource(Text audioSourceName) {
    TellPlayer(&AudioManagerWithMixer::StopAudioEffByAudioSource, audioSourceName);
}

void AudioManager::DestroyAudioAssets() { TellPlayer(&AudioManagerWithMixer::DestroyAudioAssets); }

}  // namespace VelKit
