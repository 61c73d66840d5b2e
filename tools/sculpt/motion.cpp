/*
 * Samples each bone's turns over time into two clips; Sample does the stepping, and Stroke or
 * Dying supplies the angles.
 */
#include "sculpt/motion.h"

using namespace Platform;

namespace Sculpt {
namespace {

Vec3 Stroke(const Bone& bone, float strokes) { return bone.swing * std::sin(2 * kPi * (strokes - bone.lag)); }

Vec3 Dying(const Bone& bone, float progress) {
    constexpr float kStrokes = 4, kFury = 2.2f;
    // Only the root rolls, and the other bones follow it.
    const float roll = bone.parent < 0 ? 170 * glm::smoothstep(0.35f, 1.f, progress) : 0;
    // The thrashing fades to nothing at the end, so the last pose is the roll alone.
    return Stroke(bone, progress * kStrokes) * kFury * (1 - progress * progress) + kRight * roll;
}

Motion Sample(Motion motion, const std::vector<Bone>& bones, float seconds, int steps,
              Vec3 (*angles)(const Bone&, float)) {
    motion.turns.resize(bones.size());
    // Both ends are sampled, so 24 steps give 25 poses, and a whole stroke ends where it began.
    for (int step = 0; step <= steps; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(steps);
        motion.times.push_back(progress * seconds);
        for (size_t bone = 0; bone < bones.size(); ++bone) {
            motion.turns[bone].push_back(FromEuler(angles(bones[bone], progress)));
        }
    }
    return motion;
}

}  // namespace

std::vector<Motion> MakeMotions(const std::vector<Bone>& bones, float strokeSeconds) {
    return {Sample({"swim", true}, bones, strokeSeconds, 24, Stroke), Sample({"die"}, bones, 1, 48, Dying)};
}

}  // namespace Sculpt
