/*
 * Turns a request to play a path into a source on a mixer group, loading the clip first when it is
 * not cached. The public Play methods describe their channel and hand it to Play, which checks the
 * effect ceiling and chooses between a fixed volume and a fade; PlayBasic then picks the source,
 * finds or loads the clip and starts it. Fades begin in a callback once the clip plays, not when
 * it is requested. The clip cache and the table of wanted tracks are shared by these calls, and
 * init has to look up the mixer groups before the first one.
 */
#include "framework/audio/audio_manager_with_mixer.h"

#include <filesystem>

#include "framework/assets/mj_asset.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_source_manager.h"
#include "framework/core/logging.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace VelKit {

using namespace Platform;
using enum AudioMixerGroupType;
using enum AudioMixerVolumeType;
using Self = AudioManagerWithMixer;

namespace {

/// Music and environment: they loop, are not cached, and play whatever the effect ceiling is.
bool IsBackground(AudioMixerGroupType group) { return group == BGM || group == ENV; }

// The clip's name must occur in the path after its first character: "hall" is found at 10 in
// "Audio/Bgm/hall.mp3" and accepted, while a match at 0 is refused.
bool IsClipOf(const Ref<AudioClip>& clip, const std::string& path) { return clip && IndexOf(path, clip->Name()) > 0; }

// A missing mixer manager counts as effects switched off.
bool AreEffectsOff() {
    const auto mixer = AudioMixerManager::Instance();
    return !mixer || mixer->generalEffectMaxVolume == 0;
}

void SetVolume(AudioMixerVolumeType volume, float v) {
    if (const auto mixer = AudioMixerManager::Instance()) mixer->SetVolume(volume, v);
}

void Fade(AudioMixerVolumeType volume, float start, float end, float duration) {
    const auto mixer = AudioMixerManager::Instance();
    if (!mixer) return;
    // An older fade of music or environment would go on writing its own values over the new one.
    // The kill reaches all tweens of the mixer, and discards and effects share one, so doing the
    // same for them would also stop the other channel's fade.
    if (volume == BGM_VOLUME || volume == ENV_VOLUME) mixer->DoKill(volume);
    // With kCurrentVolume nothing is set, so the fade sets out from the level the mixer has now.
    if (start != Self::kCurrentVolume) mixer->SetVolume(volume, start);
    mixer->DoFade(volume, end, duration);
}

}  // namespace

// Ties a mixer group to the volume parameter that controls it and to the callback that fades it
// in. Both chat groups use the same volume.
struct Self::Channel {
    AudioMixerGroupType group;
    AudioMixerVolumeType volume;
    void (Self::*fadeIn)(float, float, float);
};

void Self::init() {
    AudioMixerManager::Instance()->GetGroups();
    ClearAudioClip();
}

Self::Source Self::PlayBasic(Text audioPath, AudioMixerGroupType groupType, Text audioSourceName, bool isLoop,
                             Started callback, float startVolume, float endVolume, float duration) {
    const auto sources = AudioSourceManager::Instance();
    if (!sources) return {};
    // This comes before the background checks below, so a shared sound is cached and never tracked
    // as a wanted track, even when it was asked for as music.
    if (Contains(audioPath, "Audio/Common")) groupType = OTHER;
    const auto mixer = AudioMixerManager::Instance();
    const auto group = mixer ? mixer->GetAudioMixerGroupByType(groupType) : nullptr;
    const Source source =
        audioSourceName.empty() ? sources->GetAvailableAudioSource() : sources->GetAudioSourceByName(audioSourceName);

    // Runs at once for a cached clip and otherwise when the load ends, perhaps long after
    // PlayBasic returned. It therefore captures copies of the strings and values, not references
    // to the caller's arguments.
    const auto play = [=](const Ref<AudioClip>& clip) {
        if (!source) return;
        sources->FinishClipLoadAndPlay(source, clip, isLoop, group);
        if (callback) callback(startVolume, endVolume, duration);
    };
    if (const auto cached = ValueOr(audioClipDic, audioPath)) {
        VAZizev::Log("cache find! audioclip:" + audioPath);
        play(cached);
        return source;
    }

    const bool isTrack = IsBackground(groupType) && !audioSourceName.empty();
    if (isTrack) wantedTracks[audioSourceName] = audioPath;

    const auto giveBack = [=] { sources->GiveBack(source); };
    const auto loaded = [=, self = Ref(this)](const Ref<AssetHandle>& handle) {
        VAZizev::Log("load finish! audioclip:" + audioPath);
        // If A and then B are requested on "bgm" and A finishes last, A is dropped. The source is
        // not given back, because it is the same named source that B uses.
        if (isTrack && self->wantedTracks[audioSourceName] != audioPath) return;
        const auto clip = handle->AssetAs<AudioClip>();
        if (!IsBackground(groupType)) self->audioClipDic[audioPath] = clip;
        // Short clips play as they come. A background clip must also match its path, or its source
        // is given back.
        !IsBackground(groupType) || IsClipOf(clip, audioPath) ? play(clip) : giveBack();
    };
    // This has to precede the load, because an asset that is loaded already calls its handler
    // inside LoadAudioAsset. A failed load never reaches that handler, so giveBack is passed
    // separately.
    sources->Withhold(source);
    MJAsset::LoadAudioAsset(audioPath, loaded, giveBack);
    return source;
}

Self::Source Self::Play(const Channel& channel, Text audioPath, Text audioSourceName, Ramp ramp) {
    const bool isBackground = IsBackground(channel.group);
    if (!isBackground && AreEffectsOff()) return {};
    // From a start of 1 upwards there is no fade: the volume is set now, and the end volume and
    // duration are ignored. Below 1 the volume stays as it is until the clip plays.
    if (ramp.start >= 1) {
        SetVolume(channel.volume, ramp.start);
        return PlayBasic(audioPath, channel.group, audioSourceName, isBackground);
    }
    return PlayBasic(audioPath, channel.group, audioSourceName, isBackground, {this, channel.fadeIn}, ramp.start,
                     ramp.end, ramp.duration);
}

Self::Source Self::PlayChat(AudioMixerGroupType group, Text audioPath, bool isInterupt, Text audioSourceName,
                            Ramp ramp) {
    if (isInterupt && audioSourceName.empty()) {
        Log::Error("You must specify audioSourceName, if you want to create interupt chat effect!");
    }
    // Without isInterupt the name is dropped and a pooled source is used, so lines may overlap. An
    // interrupting line without a name is reported but still plays, on a pooled source.
    return Play({group, CHAT_VOLUME, &Self::LoadChatFinishCallback}, audioPath, isInterupt ? audioSourceName : "",
                ramp);
}

Self::Source Self::PlayBgm(Text audioSourceName, Text audioPath, float startVolume, float endVolume, float duration) {
    return Play({BGM, BGM_VOLUME, &Self::LoadBgmFinishCallback}, audioPath, audioSourceName,
                {startVolume, endVolume, duration});
}

Self::Source Self::PlayEnv(Text audioSourceName, Text audioPath, float startVolume, float endVolume, float duration) {
    return Play({ENV, ENV_VOLUME, &Self::LoadEnvFinishCallback}, audioPath, audioSourceName,
                {startVolume, endVolume, duration});
}

Self::Source Self::PlayPayedChat(Text audioPath, bool isInterupt, Text audioSourceName, float startVolume,
                                 float endVolume, float duration) {
    return PlayChat(CHAT1, audioPath, isInterupt, audioSourceName, {startVolume, endVolume, duration});
}

Self::Source Self::PlayNormalChat(Text audioPath, bool isInterupt, Text audioSourceName, float startVolume,
                                  float endVolume, float duration) {
    return PlayChat(CHAT2, audioPath, isInterupt, audioSourceName, {startVolume, endVolume, duration});
}

Self::Source Self::PlayChupai(Text audioPath, float startVolume, float endVolume, float duration) {
    return Play({CHUPAI, CHUPAI_VOLUME, &Self::LoadChupaiFinishCallback}, audioPath, "",
                {startVolume, endVolume, duration});
}

Self::Source Self::PlayEffect(Text audioPath, float startVolume, float endVolume, float duration) {
    return Play({EFFECT, EFFECT_VOLUME, &Self::LoadEffectFinishCallback}, audioPath, "",
                {startVolume, endVolume, duration});
}

// Goes straight to PlayBasic because the caller chooses the looping, so it has to repeat the check
// of the effect ceiling that Play makes.
Self::Source Self::PlayRoleStateAudio(Text audioPath, Text audioSourceName, bool isLoop, float startVolume) {
    if (AreEffectsOff()) return {};
    SetVolume(CHAT_VOLUME, startVolume);
    return PlayBasic(audioPath, EFFECT, audioSourceName, isLoop);
}

void Self::FadeEnv(float endVolume, float duration, float startVolume) {
    Fade(ENV_VOLUME, startVolume, endVolume, duration);
    const auto isAbout = [](float a, float b) { return std::abs(a - b) < 1e-7f; };
    // StopBgEnvironmentAudio passes 0, 0 and kCurrentVolume, which meets the second condition and
    // clears the flag. A mute with a duration of 1 meets neither and leaves it alone.
    if (isAbout(endVolume, -1) || (duration == 0 && isAbout(startVolume, kCurrentVolume))) {
        if (const auto audio = AudioManager::Instance()) audio->isPlayBg = false;
    }
}

void Self::FadeBgm(float endVolume, float duration, float startVolume) {
    Fade(BGM_VOLUME, startVolume, endVolume, duration);
}
void Self::FadeChat(float endVolume, float duration, float startVolume) {
    Fade(CHAT_VOLUME, startVolume, endVolume, duration);
}
void Self::FadeChupai(float endVolume, float duration, float startVolume) {
    Fade(CHUPAI_VOLUME, startVolume, endVolume, duration);
}
void Self::FadeEffect(float endVolume, float duration, float startVolume) {
    Fade(EFFECT_VOLUME, startVolume, endVolume, duration);
}

void Self::MuteEnv(bool isMute, float duration) {
    isEnvMute = isMute;
    FadeEnv(isMute ? 0 : 1, duration);
}

void Self::LoadEnvFinishCallback(float startVolume, float endVolume, float duration) {
    // While muted, a rising ramp such as 0.6 to 1 is skipped, but a falling one still runs.
    // Calling Fade rather than FadeEnv keeps isPlayBg out of it.
    if (!isEnvMute || startVolume >= endVolume) Fade(ENV_VOLUME, startVolume, endVolume, duration);
}

// The callbacks take start, end and duration, while the fade methods take end, duration and start,
// so the arguments change places here and in the three below.
void Self::LoadBgmFinishCallback(float startVolume, float endVolume, float duration) {
    FadeBgm(endVolume, duration, startVolume);
}
void Self::LoadChatFinishCallback(float startVolume, float endVolume, float duration) {
    FadeChat(endVolume, duration, startVolume);
}
void Self::LoadChupaiFinishCallback(float startVolume, float endVolume, float duration) {
    FadeChupai(endVolume, duration, startVolume);
}
void Self::LoadEffectFinishCallback(float startVolume, float endVolume, float duration) {
    FadeEffect(endVolume, duration, startVolume);
}

void Self::StopAudioEff(Text audioPath, Text audioSourceName) {
    const auto sources = AudioSourceManager::Instance();
    const auto clip = ValueOr(audioClipDic, audioPath);
    if (!sources || !clip) return;
    const Source source = audioSourceName.empty() ? sources->GetPointAudioSource(audioPath)
                                                  : sources->GetAudioSourceByName(audioSourceName);
    // The source may have gone on to another clip since, which must not be cut off.
    if (source->Clip() == clip) source->Stop();
}

void Self::StopAudioEffByAudioSource(Text audioSourceName) {
    const auto sources = AudioSourceManager::Instance();
    if (!sources) return;
    const Source source = sources->GetAudioSourceByName(audioSourceName);
    source->SetClip(nullptr);
    source->Stop();
}

void Self::DestroyAudioAssets() {
    ClearAudioClip();
    if (const auto sources = AudioSourceManager::Instance()) sources->DestroyAudioAssets();
}

// "Assets/AssetsMJ/ABRes/Audio/Human/Girl/hu.mp3" gives "girl.ab", from the folder directly above
// the file. Any path outside that root gives no name.
std::optional<std::string> Self::getBundleName(Text path) {
    if (!Contains(path, "Assets/AssetsMJ/ABRes/Audio/Human/")) return {};
    return ToLower(std::filesystem::path(path).parent_path().filename().native()) + ".ab";
}

void Self::DropReferences() {
    ClearAudioClip();
    Component::DropReferences();
}

}  // namespace VelKit
