#pragma once

#include "framework/core/singleton.h"
#include "mahjong/features/ball_paths/ball_path.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/scene_object.h"

namespace Halmora {

/// Collects the kept trajectories of a whole run, and writes them into the writable data folder.
class BallPathManager : public VelKit::Singleton<BallPathManager> {
public:
    void AddPath(BallPath path) { list.push_back(std::move(path)); }
    void AddPath(SimpleBallPath path) { simpleList.push_back(path); }

    void AddBallObj(Platform::Ref<Platform::SceneObject> ball) { BallObjList.push_back(std::move(ball)); }
    /// Saves when that was the last registered ball. Balls that the launcher did not register, such as those of the
    /// strength sweeps, save nothing.
    void RemoveObj(const Platform::Ref<Platform::SceneObject>& ball);

    /// Brings `allBall` up to date with `list`.
    void normalize();
    /// Replaces "ballpath.json" and "simpleballpath.json" with everything kept so far.
    void Save();

    std::vector<BallPath> list;
    std::vector<SimpleBallPath> simpleList;
    Platform::OrderedMap<int, BallPath> allBall;                          ///< The first path of each hash.
    Platform::OrderedMap<int, std::vector<SimpleBallPath>> allSimpleDic;  ///< By launch position, each hash once.
    std::vector<Platform::Ref<Platform::SceneObject>> BallObjList;

private:
    void BuildIndex();
};

}  // namespace Halmora
