#pragma once

#include "behaviour.h"
#include "table/messages.h"

namespace HotGame {

/// Pays out a catch: the gold goes up, the amount rises from the fish, and coins fly to the winner's purse.
class Rewards : public Behaviour {
public:
    void OnStart() override;

private:
    void OnCatch(const CatchSuccess& news);
    /// Points are in UI units.
    void ShowAmount(Vec2 point, int64_t amount, bool isLarge);
    void ThrowCoins(Vec2 point, int32_t count, const Ref<SceneObject>& purse);
};

}  // namespace HotGame
