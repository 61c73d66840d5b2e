#pragma once

#include "fishing/vocabulary.h"
#include "platform/render/camera.h"

namespace Fish {

/// How the rules set up a boss's follower.
struct BossOnePlusOneItem {
    int32_t fishResId = 0;
    int32_t isPerspective = 0;
    float offset = 0;
    float scale = 0;
    int32_t hasEnterAnim = 0;
    float EnterAnimTime = 0;
};

/// Something that the table's orthographic camera draws above a boss of the perspective scene. It trails the boss
/// softly, and stays clear of the screen's edges except while the boss enters or exits. It needs `Init`, and both
/// cameras enabled.
class BossOnePlusOneTowardCamera : public Component {
public:
    void Init(Ref<Platform::Camera> cam, Ref<Platform::Camera> cameraPerspective, Ref<SceneObject> transform,
              float scale, bool bossEnter, float newOffset);

    void SetBossEnter(bool enter) { isEntering = enter; }
    void SetBossExit(bool exit) { isExiting = exit; }
    void SetOffset(float newOffset) { _offset = newOffset; }

    void OnLateUpdate() override;

    float _offset = 0.2f;  ///< Above the boss, as a share of the screen's height.

protected:
    void DropReferences() override;

private:
    Ref<SceneObject> root;
    Ref<Platform::Camera> orthographic;
    Ref<Platform::Camera> perspective;
    bool isEntering = false;
    bool isExiting = false;
    float size = 1;
    Vec3 viewportPosition{};
    Vec3 velocity{};
};

}  // namespace Fish
