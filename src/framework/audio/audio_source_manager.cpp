/*
 * Hands out audio sources attached to this component's node, keeping them in a table by name and
 * in a shared pool. A source taken for a new sound stays out of the pool while its clip loads;
 * FinishClipLoadAndPlay then sets it up, starts it and pools it, and GiveBack alone serves a load
 * that failed. One source can be in both containers at once.
 */
#include "framework/audio/audio_source_manager.h"

#include <ranges>

namespace VelKit {

using namespace Platform;

Ref<AudioSource> AudioSourceManager::AddSource() {
    const auto source = Make<AudioSource>();
    source->playOnAwake = false;
    Node()->Attach(source);
    return source;
}

Ref<AudioSource> AudioSourceManager::GetAudioSourceByName(const std::string& name) {
    if (name.empty()) return {};
    if (!ValueOr(reservedAudioSources, name)) reservedAudioSources[name] = AddSource();
    return reservedAudioSources[name];
}

Ref<AudioSource> AudioSourceManager::GetExclusiveAudioSource(const std::string& name) {
    exclusiveNames.insert(name);
    // The name may have been used before as an ordinary one, and its source pooled by then, so it
    // is taken out here.
    Source source = GetAudioSourceByName(name);
    Withhold(source);
    return source;
}

Ref<AudioSource> AudioSourceManager::GetAvailableAudioSource() {
    // The copy matters: Withhold erases the element from the vector, and a reference into it would
    // no longer name this source.
    for (Source source : sharedAudioSources | std::views::reverse) {
        if (!source || source->IsPlaying()) continue;
        Withhold(source);
        return source;
    }
    return AddSource();
}

Ref<AudioSource> AudioSourceManager::GetPointAudioSource(const std::string& clipPath) {
    // For "sound/hall/rain.ogg" this leaves "rain.ogg", and the next line "rain". Without a slash,
    // rfind gives npos, and adding 1 wraps to 0, so the whole path is kept.
    const std::string fileName = clipPath.substr(clipPath.rfind('/') + 1);
    const std::string clipName = fileName.substr(0, fileName.find('.'));
    for (const Source& source : sharedAudioSources) {
        if (source && source->IsPlaying() && source->Clip()->Name() == clipName) return source;
    }
    return sharedAudioSources.emplace_back(AddSource());
}

void AudioSourceManager::FinishClipLoadAndPlay(const Source& source, const Ref<AudioClip>& clip, bool isLoop,
                                               const Ref<AudioMixerGroup>& group) {
    if (!source) return;
    source->SetClip(clip);
    source->SetLoop(isLoop);
    source->SetOutputGroup(group);
    source->Play();
    // Pooled only after Play, so that a search for an idle source finds it busy.
    GiveBack(source);
}

void AudioSourceManager::GiveBack(const Source& source) {
    for (const std::string& name : exclusiveNames) {
        if (ValueOr(reservedAudioSources, name) == source) return;
    }
    if (source && std::ranges::count(sharedAudioSources, source) == 0) sharedAudioSources.push_back(source);
}

void AudioSourceManager::DestroyAudioAssets() {
    // The components include those that are out of the pool, waiting for a clip.
    for (const Source& source : Node()->GetComponents<AudioSource>()) DestroyNow(source);
    // The exclusive names stay, so a source made again under one of them is still kept out of the
    // pool.
    reservedAudioSources.clear();
    sharedAudioSources.clear();
}

void AudioSourceManager::DropReferences() {
    reservedAudioSources.clear();
    sharedAudioSources.clear();
    Component::DropReferences();
}

}  // namespace VelKit
