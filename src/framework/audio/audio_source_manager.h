#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/core/component_singleton.h"
#include "platform/audio/audio_source.h"
#include "platform/core/ordered_map.h"

namespace VelKit {

/// Owns the sources of the hall's sound: named ones, and a pool. A named source joins the pool when it first plays,
/// unless it is exclusive.
class AudioSourceManager : public ComponentSingleton<AudioSourceManager> {
public:
    using Source = Ref<Platform::AudioSource>;

    /// Made on first use. An empty name gives none.
    Source GetAudioSourceByName(const std::string& name);
    /// The same, but it never joins the pool, where another sound would take it while it is paused or muted.
    Source GetExclusiveAudioSource(const std::string& name);
    /// The last idle source of the pool, or a new one. It is out of the pool until it plays or is given back, so that
    /// two sounds that load at the same time never share one.
    Source GetAvailableAudioSource();
    /// The pooled source that is playing the clip at that path, or else a new one.
    Source GetPointAudioSource(const std::string& clipPath);

    void FinishClipLoadAndPlay(const Source& source, const Ref<Platform::AudioClip>& clip, bool isLoop,
                               const Ref<Platform::AudioMixerGroup>& group);
    /// Takes a source out of the pool while its clip loads.
    void Withhold(const Source& source) { std::erase(sharedAudioSources, source); }
    /// For a source whose clip never came.
    void GiveBack(const Source& source);

    /// Destroys every source.
    void DestroyAudioAssets();

protected:
    void DropReferences() override;

private:
    Source AddSource();

    Platform::OrderedMap<std::string, Source> reservedAudioSources;
    std::vector<Source> sharedAudioSources;
    std::set<std::string> exclusiveNames;
};

}  // namespace VelKit
