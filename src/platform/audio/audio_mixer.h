#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace Platform {

/// A level that every source routed through it passes, on the way to its parent or to the output.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(std::string name, Ref<AudioMixerGroup> parent, std::string parameter)
        : name(std::move(name)), parameter(std::move(parameter)), parent(std::move(parent)) {}

    const std::string& Name() const { return name; }
    /// The factor from here to the output. A group at -80 dB is silent. Any thread.
    float Gain() const;

private:
    friend class AudioMixer;

    const std::string name;
    const std::string parameter;
    const Ref<AudioMixerGroup> parent;
    std::atomic<float> decibels = 0;
};

/// A set of groups whose levels are exposed as named parameters, in decibels. As an asset it is a ".mixer.json" file.
class AudioMixer : public Object {
public:
    /// The parent may belong to another mixer, and that is how mixers are routed into each other.
    Ref<AudioMixerGroup> AddGroup(std::string name, Ref<AudioMixerGroup> parent = {}, std::string parameter = {});

    /// The groups whose name contains the text, in the order they were added.
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view text) const;

    /// Tells whether the mixer exposes that parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    /// Nothing when it does not.
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    AudioMixerGroup* Exposing(std::string_view parameter) const;

    std::vector<Ref<AudioMixerGroup>> groups;
};

}  // namespace Platform
