/*
 * Plays clips on numbered tracks over one skeleton. SetAnimation puts an entry on a track, Advance
 * moves the playhead of each entry and then sends the events and completions, and Pieces lays the
 * tracks over a copy of the bones to produce textured squares. OnPoseChanged tells the deriving
 * component that its picture is out of date; the pose itself is worked out only when Pieces is
 * called.
 */
#include "platform/animation/skeleton/skeleton_player.h"

namespace Platform {
namespace {

constexpr int kTrackCount = 16;

// Overwrites one property and blends nothing, so a higher track hides a lower one only where both
// drive the same property of the same bone.
void Pose(Skeleton::Bone& bone, const ClipTrack& track, float time) {
    using enum ClipTrack::Property;
    switch (track.property) {
        case Position: bone.position = track.Sample(time); break;
        case Angles: bone.rotation = track.Sample(time).z; break;
        case Scale: bone.scale = track.Sample(time); break;
        case Color: bone.color = Color::FromVec4(track.Sample(time)); break;
        case Active: bone.active = track.steps[KeyIndexAt(track.steps, time)].value.As<bool>(); break;
        default: break;
    }
}

// Added-up steps can end a hair before the seam, so 0.999995 of a pass already counts as a whole
// one. Without looping the count stops at 1, so holding the last frame does not complete the clip
// again.
double PassesDone(const Playhead& head) {
    constexpr double kHair = 1e-5;
    const double passes = std::floor(head.time / head.Length() + kHair);
    return head.loop ? passes : std::min(passes, 1.0);
}

}  // namespace

void SkeletonPlayer::Initialize(bool overwrite) {
    // Without a skeleton the flag is not touched, so one that is assigned later still gets its
    // start.
    if (!skeleton || (std::exchange(isInitialized, true) && !overwrite)) return;
    ClearTracks();
    // The flag is already set, so the Initialize call inside SetAnimation returns at once and does
    // not recurse.
    if (!animationName.empty()) SetAnimation(0, animationName, loop);
}

Ref<TrackEntry> SkeletonPlayer::SetAnimation(int track, std::string_view name, bool looping) {
    if (track < 0 || track >= kTrackCount) throw IndexError("A skeleton has no track {}", track);
    const auto entry = Make<TrackEntry>();
    entry->head = {skeleton->FindClip(name), looping};
    if (!entry->head.clip) throw KeyError("The skeleton of \"{}\" has no animation \"{}\"", Self().Name(), name);
    // Copied from the clip, because `name` may be a view of `animationName` itself, as it is when
    // Initialize calls. An unknown name has thrown by now and leaves the old one in place.
    if (track == 0) animationName = entry->Name();
    // Must come before the entry is stored: a first start clears all tracks. It also lets track 0
    // begin when the first call is for a higher track.
    Initialize(false);

    tracks.resize(std::max<size_t>(tracks.size(), track + 1));
    // A replaced entry falls silent, even when Advance already has it in its list of completed
    // ones.
    if (const Ref<TrackEntry> replaced = std::exchange(tracks[track], entry)) replaced->onComplete.Clear();
    OnPoseChanged();
    return entry;
}

Ref<TrackEntry> SkeletonPlayer::Current(int track) const {
    return track >= 0 && track < std::ssize(tracks) ? tracks[track] : nullptr;
}

void SkeletonPlayer::ClearTracks() {
    DropTracks();
    OnPoseChanged();
}

void SkeletonPlayer::DropTracks() {
    for (const Ref<TrackEntry>& entry : std::exchange(tracks, {})) {
        if (entry) entry->onComplete.Clear();
    }
}

void SkeletonPlayer::Advance(float seconds) {
    Initialize(false);
    seconds *= timeScale;
    std::vector<ClipEvent> events;
    std::vector<Ref<TrackEntry>> completed;
    for (const Ref<TrackEntry>& entry : tracks) {
        if (!entry) continue;
        const double passes = PassesDone(entry->head);
        const float shown = entry->head.ClipTime();
        entry->head.Advance(seconds, events);
        // A step that crosses several seams adds the entry once.
        if (PassesDone(entry->head) > passes) completed.push_back(entry);
        // A clip held at its end shows the same time again and so causes no redrawing.
        if (entry->head.ClipTime() != shown) OnPoseChanged();
    }
    // Handlers run only after the loop, since they may call SetAnimation or ClearTracks, which
    // change the list it walks.
    SendClipEvents(Self().Node(), events);
    for (const Ref<TrackEntry>& entry : completed) entry->onComplete.CallGuarded("an animation's end", entry);
}

std::vector<Square> SkeletonPlayer::Pieces() const {
    if (!skeleton) return {};
    // A copy, so the skeleton keeps its resting pose, which also supplies each value that no track
    // drives.
    std::vector<Skeleton::Bone> bones = skeleton->bones;
    for (const Ref<TrackEntry>& entry : tracks) {
        if (!entry) continue;
        for (const ClipTrack& track : entry->head.clip->tracks) {
            const int bone = skeleton->FindBone(track.path);
            if (bone >= 0) Pose(bones[bone], track, entry->head.ClipTime());
        }
    }

    const Vec2 textureSize = skeleton->texture ? skeleton->texture->Size() : Vec2(1);
    std::vector<Mat4> placements;
    std::vector<Square> pieces;
    for (Skeleton::Bone& bone : bones) {
        Mat4 placement = Compose(Vec3(bone.position, 0), AngleAxis(bone.rotation, kForward), Vec3(bone.scale, 1));
        // The parent comes earlier in the list, so its placement, colour and activity already
        // include those of its own ancestors.
        if (bone.parent >= 0) {
            placement = placements[bone.parent] * placement;
            bone.color = bone.color * bones[bone.parent].color;
            bone.active &= bones[bone.parent].active;
        }
        // Hidden bones are added too, as children find their parent's placement by its index.
        placements.push_back(placement);
        if (!bone.active || bone.area.width <= 0) continue;

        Square& piece = pieces.emplace_back(Square{.color = bone.color});
        for (size_t i = 0; i < Square::kWhole.size(); ++i) {
            // Puts the pivot on the bone: a piece 40 wide with a pivot of 0.5 reaches from -20 to
            // 20.
            piece.corners[i] = MapPoint(placement, Vec3((Square::kWhole[i] - bone.pivot) * bone.area.Size(), 0));
            piece.uv[i] = (bone.area.Min() + Square::kWhole[i] * bone.area.Size()) / textureSize;
        }
    }
    return pieces;
}

}  // namespace Platform
