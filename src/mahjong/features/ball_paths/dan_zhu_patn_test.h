#pragma once

#include "platform/scene/scene_object.h"

namespace Halmora {

/// Fires balls straight up, sweeping through the strengths that reach each of the seven starts. Its children "Button1"
/// to "Button7" each begin one sweep.
class DanZhuPatnTest : public Platform::Component {
public:
    Platform::Ref<Platform::SceneObject> TemplateBall;
    Platform::Ref<Platform::SceneObject> Spawn;    ///< The balls' parent.
    Platform::Ref<Platform::SceneObject> Spawn_1;  ///< Where they are fired from.
    std::vector<Platform::Ref<Platform::SceneObject>> BallList;

    /// The strengths of a start's sweep, in order.
    static std::vector<float> StrengthsOf(int start);

    void StartFire(int start);
    /// Sweeps every start in turn.
    void AutoStart();
    void Shoot(float force);
    void Save();
    /// Scenes name it; it has nothing to do.
    void SaveTemplate() {}

    void OnStart() override;

private:
    Platform::Routine Sweep(int start);
    Platform::Routine UntilAtMost(size_t balls);

    bool isAuto = false;
    int autoIndex = 1;
    Platform::RoutineHandle sweep;
};

}  // namespace Halmora
