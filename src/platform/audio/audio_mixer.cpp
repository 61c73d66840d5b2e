/*
 * Links mixer groups into chains toward the output and multiplies their levels into one gain.
 * Levels are set by parameter name and kept in decibels; they are atomic, so another thread can
 * ask for a gain during a change. The importer adds groups in the order of the document, so a
 * parent in the same mixer has to be listed before its children.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

#include "platform/core/class.h"
#include "platform/core/text.h"
#include "platform/json/record.h"
#include "platform/scene/asset.h"

namespace Platform {
namespace {

constexpr float kSilence = -80;
constexpr float kLoudest = 20;

struct GroupRecord {
    std::string name;
    std::string parent;
    std::string parentMixer;  ///< The location of the parent's mixer, when it is not this one.
    std::string parameter;
};
BOOST_DESCRIBE_STRUCT(GroupRecord, (), (name, parent, parentMixer, parameter))

Ref<AudioMixerGroup> GroupNamed(const AudioMixer& mixer, const std::string& name) {
    // The search matches parts of names, so "Music" also finds "Music Low"; only the exact name
    // may become a parent.
    for (const Ref<AudioMixerGroup>& group : mixer.FindMatchingGroups(name)) {
        if (group->Name() == name) return group;
    }
    throw KeyError("There is no mixer group \"{}\" to route into", name);
}

Ref<Object> ImportMixer(const AssetFile& file) {
    const auto mixer = Make<AudioMixer>();
    const Json document = ParseJson(AsChars(file.bytes), file.path);
    for (const GroupRecord& group : FromJson<std::vector<GroupRecord>>(RequireMember(document, "groups"))) {
        // For a parent in this same mixer, the lookup sees just the groups added by earlier
        // records.
        const Ref<AudioMixer> above =
            group.parentMixer.empty()
                ? mixer
                : file.source.LoadAsset(group.parentMixer, Class::Of<AudioMixer>()).As<AudioMixer>();
        mixer->AddGroup(group.name, group.parent.empty() ? nullptr : GroupNamed(*above, group.parent), group.parameter);
    }
    return mixer;
}

const AssetImporter kImporter(typeid(AudioMixer), {".mixer.json"}, &ImportMixer);

}  // namespace

float AudioMixerGroup::Gain() const {
    // Read once, so that the test and the power use the same level even if it is changed
    // meanwhile.
    const float level = decibels;
    // 0 dB gives 1, and -20 dB gives 0.1; under a parent at -20 dB the latter becomes 0.01. The
    // cap applies only here, so `GetFloat` still returns a level above it as it was set.
    const float own = level > kSilence ? std::pow(10.f, std::min(level, kLoudest) / 20) : 0;
    return parent.IsEmpty() ? own : own * parent->Gain();
}

Ref<AudioMixerGroup> AudioMixer::AddGroup(std::string name, Ref<AudioMixerGroup> parent, std::string parameter) {
    return groups.emplace_back(Make<AudioMixerGroup>(std::move(name), std::move(parent), std::move(parameter)));
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view text) const {
    auto matching = groups;
    std::erase_if(matching, [&](const Ref<AudioMixerGroup>& group) { return !Contains(group->name, text); });
    return matching;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = Exposing(parameter);
    if (group) group->decibels = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = Exposing(parameter);
    return group ? std::optional(group->decibels.load()) : std::nullopt;
}

AudioMixerGroup* AudioMixer::Exposing(std::string_view parameter) const {
    for (const Ref<AudioMixerGroup>& group : groups) {
        // Groups without a parameter store an empty one, so an empty name must not match them. If
        // several groups share a parameter, the first added answers.
        if (!parameter.empty() && group->parameter == parameter) return group.Get();
    }
    return nullptr;
}

}  // namespace Platform
