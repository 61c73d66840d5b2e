#pragma once

#include <memory>
#include <vector>

#include "fishing/vocabulary.h"

namespace Fish {

/// A route that fish swim, sampled once into a polyline with a time and a heading at each vertex. The file is described
/// in docs/table.md.
///
/// A path never changes: a reload makes new ones, and a fish keeps the one that it set out on.
class Path {
public:
    /// Something to do when a fish reaches an authored point. Playing these is left to the rules.
    struct Action {
        virtual ~Action() = default;
        virtual void DoAction(const Ref<SceneObject>& /*trans*/) const {}

        float time = 0;
    };

    struct ActionRotate : Action {
        void DoAction(const Ref<SceneObject>& trans) const override;

        float angle = 0;
    };

    /// Sets the parameter "state" of the fish's animator.
    struct ActionSpecialAni : Action {
        void DoAction(const Ref<SceneObject>& trans) const override;

        int32_t AniNum = 0;
    };

    /// Reads the file of the present orientation, in the view that `Position` last measured. A bad line throws, and
    /// those before it stay.
    static void Init();
    static void Reload() { Init(); }

    /// Null for an unknown id.
    static std::shared_ptr<const Path> Get(int32_t pathId);

    /// Whether a fish that entered then has not reached the end yet: now, or at `frozenTime` when that is not 0.
    static bool CheckTime(int32_t pathId, double enterTime, double frozenTime);

    int32_t pathId = 0;
    std::vector<Vec3> path;     ///< In view units. The z is the authored depth.
    std::vector<float> times;   ///< Seconds from the start.
    std::vector<float> angles;  ///< The turn about z that points a fish drawn facing left along the path.
    std::vector<std::shared_ptr<const Action>> actions;
};

}  // namespace Fish
