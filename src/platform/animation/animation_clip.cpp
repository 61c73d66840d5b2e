/*
 * Builds animation clips from JSON and samples their numeric tracks. `Read` starts from a base
 * clip if there is one, appends tracks and events, and works out the length last, since that
 * depends on both. For each track the property is resolved first, because its value type decides
 * whether the keys can be blended or only switched. The order of keys and events established here
 * is what `LastTime` relies on.
 */
#include "platform/animation/animation_clip.h"

#include "platform/animation/authoring.h"

namespace Platform {
namespace {

using Authoring::AllowOnly;
using Authoring::Items;
using Property = ClipTrack::Property;

// The plain names are tried first; anything else is split at its first dot, so "Label.text" means
// field "text" of class "Label". A name without a dot finds no class and throws, as does a field
// that cannot be written. "rotation" gives Euler angles, so no authored track gets
// `Property::Rotation`.
void ReadProperty(ClipTrack& track, std::string_view name) {
    static constexpr std::pair<std::string_view, Property> kPlain[] = {{"position", Property::Position},
                                                                       {"rotation", Property::Angles},
                                                                       {"scale", Property::Scale},
                                                                       {"active", Property::Active},
                                                                       {"color", Property::Color}};
    for (const auto& [plain, property] : kPlain) {
        if (name != plain) continue;
        track.property = property;
        return;
    }
    const size_t dot = name.find('.');
    track.property = Property::Field;
    track.component = dot == name.npos ? nullptr : Class::Find(name.substr(0, dot));
    track.field = track.component ? track.component->FindField(name.substr(dot + 1)) : nullptr;
    if (!track.field || !track.field->IsWritable()) throw KeyError("there is no property \"{}\" to animate", name);
}

// For `Property::Field` it needs the field that `ReadProperty` has set.
const Type& ValueType(const ClipTrack& track) {
    switch (track.property) {
        case Property::Field: return *track.field->type;
        case Property::Active: return TypeOf<bool>();
        case Property::Color: return TypeOf<Color>();
        default: return TypeOf<Vec3>();
    }
}

/// As in a template, one angle turns about z, and a scale of two numbers leaves z alone.
Vec4 ReadNumbers(const ClipTrack& track, const Json& json) {
    // A single number travels in x: 0.5 becomes (0.5, 0, 0, 0).
    if (ValueType(track).kind == Type::Kind::Real) return Vec4(AsFloat(json), 0, 0, 0);
    if (track.property == Property::Angles && json.is_number()) return Vec4(0, 0, AsFloat(json), 0);
    Vec4 numbers = Require(ReadAuthoredValue(json, ValueType(track)).Peek<VectorValue>(), "A key's value").numbers;
    // A scale of [2, 3] gets z = 1, which keeps the object's depth from being scaled away.
    if (track.property == Property::Scale && json.is_array() && json.get_array().size() == 2) numbers.z = 1;
    return numbers;
}

ClipTrack ReadTrack(const Json& json, AssetSource* source) {
    AllowOnly(json, {"path", "property", "interpolation", "keys"});
    ClipTrack track{.path = Authoring::Read<std::string>(json, "path"),
                    .interpolation = Authoring::Read(json, "interpolation", Interpolation::Linear)};
    ReadProperty(track, AsString(RequireMember(json, "property")));
    if (Items(json, "keys").empty()) throw FormatError("a track has no keys");

    const Type& type = ValueType(track);
    float previous = 0;
    for (const Json& key : Items(json, "keys")) {
        const float time = AsFloat(At(AsArray(key), 0));
        const Json& value = At(AsArray(key), 1);
        // Equal times are allowed and make a jump. With keys at 0, 0.5, 0.5 and 0.2, the last one
        // throws; a negative first key throws too, since `previous` starts at 0.
        if (time < std::exchange(previous, time)) throw FormatError("the key at {} s is out of order", time);
        if (type.kind == Type::Kind::Real || type.kind == Type::Kind::Vector) {
            track.keys.push_back({time, ReadNumbers(track, value)});
        } else {
            track.steps.push_back({time, ReadAuthoredValue(value, type, source)});
        }
    }
    return track;
}

Value ReadArgument(const Json& json, AssetSource* source) {
    if (json.is_null()) return {};
    // The spelling of the number decides the type: 1.5 is passed as a float and 1 as an int. The
    // test for a double must precede the general one.
    if (json.is_double()) return AsFloat(json);
    if (json.is_number()) return AsInt(json);
    return AsString(json).starts_with('@') ? ReadAuthoredValue(json, TypeOf<Ref<Object>>(), source) : AsString(json);
}

ClipEvent ReadEvent(const Json& json, AssetSource* source) {
    AllowOnly(json, {"time", "call", "argument"});
    return {AsFloat(RequireMember(json, "time")), AsString(RequireMember(json, "call")),
            ReadArgument(Member(json, "argument"), source)};
}

}  // namespace

Vec4 ClipTrack::Sample(float time) const {
    const Vec4 sample = SampleKeys(keys, time, interpolation);
    // Blending quaternions number by number shortens them. Halfway between (0, 0, 0, 1) and (0, 0,
    // 1, 0), a linear blend gives (0, 0, 0.5, 0.5), of length 0.71, which is no pure rotation
    // until normalized.
    return property == Property::Rotation ? Normalized(sample) : sample;
}

Ref<AnimationClip> AnimationClip::Read(const Json& json, std::string name, AssetSource* source) {
    if (json.is_string()) return ReadAuthoredValue(json, TypeOf<Ref<AnimationClip>>(), source).As<Ref<AnimationClip>>();

    AllowOnly(json, {"name", "extends", "length", "loop", "tracks", "events"});
    const auto clip = Make<AnimationClip>();
    // The base's contents are copied, so additions leave the shared base as it was. Its name is
    // not taken over.
    if (const auto base = Authoring::Read<Ref<AnimationClip>>(json, "extends", {}, source)) {
        clip->length = base->length;
        clip->loop = base->loop;
        clip->tracks = base->tracks;
        clip->events = base->events;
    }
    for (const Json& track : Items(json, "tracks")) clip->tracks.push_back(ReadTrack(track, source));
    for (const Json& event : Items(json, "events")) clip->events.push_back(ReadEvent(event, source));
    // Stable, so events at the same time keep their order, with the base's first. It must come
    // before `LastTime`, which takes the last event for the latest.
    std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
    clip->name = Authoring::Read(json, "name", std::move(name));
    clip->loop = Authoring::Read(json, "loop", clip->loop);
    // An authored length wins, even a shorter one. Otherwise, over a base of 2 s, a last key at
    // 1.5 leaves 2 and one at 2.5 gives 2.5.
    clip->length = Authoring::Read(json, "length", std::max(clip->length, clip->LastTime()));
    return clip;
}

float AnimationClip::LastTime() const {
    float last = events.empty() ? 0 : events.back().time;
    for (const ClipTrack& track : tracks) {
        if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
        if (!track.steps.empty()) last = std::max(last, track.steps.back().time);
    }
    return last;
}

}  // namespace Platform
