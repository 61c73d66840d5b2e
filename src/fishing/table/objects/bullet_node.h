#pragma once

#include <string>

#include "fishing/table/fish/fish_node.h"

namespace Fish {

/// What the rules know of a bullet. They fill it, and they move it.
class BulletNode : public Component {
public:
    static constexpr int32_t BATTERY_RADIUS = 1;

    /// `moveDir` in design space.
    Vec2 dir() const;
    /// In degrees about z.
    float rotation() const { return cachedTrans->LocalEulerAngles().z; }
    void SetRotation(float value) { cachedTrans->SetLocalEulerAngles({0, 0, value}); }

    Ref<SceneObject> cachedTrans;
    int32_t seatId = 0;
    int32_t bulletId = 0;
    int32_t weaponId = 0;
    bool isFury = false;
    float interval = 0;
    Ref<FishNode> fishNode;  ///< The locked target, if any.
    bool enableCollide = false;
    Ref<SceneObject> _marsFirePoint;
    Ref<SceneObject> _turretFirePoint;

    /// The present leg of its flight.
    Vec2 srcPoint{0};
    Vec2 dstPoint{0};
    int64_t srcTick = 0;
    int64_t dstTick = 0;
    int32_t bulletSpeed = 0;
    Vec2 moveDir{0};  ///< In view units.
    Vec2 dirDefault{0};

    std::string _cannonFolder;
    std::string _netAssetName;
    Ref<Platform::SpawnHandle> spawnHandle;
    bool DiscardSpawnHandle = false;
};

class BulletNet : public Component {
public:
    Ref<Platform::SpawnHandle> spawnHandle;
    bool DiscardSpawnHandle = false;
};

/// Gives a bullet's artwork a random turn when it starts.
class BulletRandomRotate : public Component {
public:
    void OnStart() override;
};

}  // namespace Fish
