/*
 * Builds a skeleton from JSON and looks up its bones and clips by name. The order of reading
 * matters: a bone's parent is sought among the bones read so far, and the tracks of a clip among
 * all the bones. An unknown name throws, so the caller never receives a half-read skeleton.
 */
#include "platform/animation/skeleton/skeleton.h"

#include "platform/animation/authoring.h"

namespace Platform {
namespace {

using Authoring::Read;

Skeleton::Bone ReadBone(const Json& json, const Skeleton& skeleton) {
    Authoring::AllowOnly(json, {"name", "parent", "position", "rotation", "scale", "color", "active", "area", "pivot"});
    const auto parent = Read<std::string>(json, "parent");
    // Only the earlier bones are in `skeleton` by now, so a parent's index is lower than its
    // child's and no cycle can arise. SkeletonPlayer::Pieces relies on this to place all bones in
    // one pass.
    if (!parent.empty() && skeleton.FindBone(parent) < 0) throw KeyError("no earlier bone is \"{}\"", parent);
    const Vec4 area = Read(json, "area", Vec4(0));
    return {.name = AsString(RequireMember(json, "name")),
            .parent = skeleton.FindBone(parent),
            .position = Read(json, "position", Vec2(0)),
            .rotation = Read(json, "rotation", 0.f),
            .scale = Read(json, "scale", Vec2(1)),
            .color = Read(json, "color", Color::White()),
            .active = Read(json, "active", true),
            .area = {area.x, area.y, area.z, area.w},
            .pivot = Read(json, "pivot", Vec2(0.5f))};
}

}  // namespace

Ref<Skeleton> Skeleton::Read(const Json& json, AssetSource* source) {
    Authoring::AllowOnly(json, {"texture", "bones", "clips"});
    const auto skeleton = Make<Skeleton>();
    skeleton->texture = Authoring::Read<Ref<Texture>>(json, "texture", {}, source);
    for (const Json& bone : Authoring::Items(json, "bones")) skeleton->bones.push_back(ReadBone(bone, *skeleton));
    for (const auto& entry : Authoring::Entries(json, "clips")) {
        const auto clip = AnimationClip::Read(entry.value(), entry.key(), source);
        // Checking here makes a misspelt path fail on loading. Later it would go unnoticed, since
        // SkeletonPlayer::Pieces passes over a track whose bone it does not find.
        for (const ClipTrack& track : clip->tracks) {
            if (skeleton->FindBone(track.path) < 0) throw KeyError("there is no bone \"{}\"", track.path);
        }
        skeleton->clips.push_back(clip);
    }
    return skeleton;
}

int Skeleton::FindBone(std::string_view name) const { return Authoring::IndexOfName(bones, name); }

Ref<AnimationClip> Skeleton::FindClip(std::string_view name) const {
    // If several clips share a name, the first one is found.
    const auto found = std::ranges::find_if(clips, [&](const Ref<AnimationClip>& clip) { return clip->name == name; });
    return found == clips.end() ? nullptr : *found;
}

}  // namespace Platform
