#pragma once

#include "sculpt/figure.h"

namespace Sculpt {

/// A clip, sampled at even steps.
struct Motion {
    std::string name;
    bool loop = false;
    std::vector<float> times;
    std::vector<std::vector<Platform::Quat>> turns;  ///< For each bone, at each of the times.
};

/// "swim", one stroke that loops; and "die", a second in which the figure thrashes and rolls onto its back.
std::vector<Motion> MakeMotions(const std::vector<Bone>& bones, float strokeSeconds);

}  // namespace Sculpt
