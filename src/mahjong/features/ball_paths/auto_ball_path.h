#pragma once

#include "mahjong/features/ball_paths/ball_path.h"
#include "platform/scene/component.h"

namespace Halmora {

/// The recorder's launcher: it tries every position, strength and angle of the board's seven starts.
class AutoBallPath : public Platform::Component {
public:
    Platform::Ref<Platform::SceneObject> TemplateBall;
    Platform::Ref<Platform::SceneObject> BallParent;
    /// The two ends of each start.
    std::vector<Platform::Ref<Platform::SceneObject>> startTransList, endTransList;
    std::vector<BallStartInfo> ballStartList;

    /// Launches the whole table from its beginning, a ball in each frame.
    void AutoShoot();
    /// Launches one at random.
    void Shoot();
    /// Scenes name it; it has nothing to do.
    void SaveTemplate() {}

    void OnCreate() override;
    void OnStart() override;

private:
    void AddSlopedStart(int index);
    void AddLastStart();
    void AddAngles(int startPos, Platform::Vec2 spawnPos, int from, int strength);
    Platform::Routine LaunchAll();
    void LaunchOne(const BallStartInfo& launch);

    Platform::RoutineHandle launching;
};

}  // namespace Halmora
