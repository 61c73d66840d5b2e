#pragma once

#include "mahjong/features/ball_paths/ball_path.h"
#include "platform/physics/collider_2d.h"

namespace Halmora {

/// Records its ball's way down the board, and hands it to `BallPathManager` when it ends well. It knows the board's
/// objects by how their names begin: "wall", "snags", "bottomsnags", and the triggers "start", "card", "bottom",
/// "long".
class DanzhuMjBall : public Platform::Component, public Platform::ContactHandler2D {
public:
    float TimeOut = 5;
    BallStartInfo StartInfo;  ///< A ball without a launch belongs to no start, and is never kept.
    int from = 0;
    int frame = 0;  ///< The number of samples.

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnContactBegin2D(const Platform::Collision2D& collision) override;
    void OnTriggerBegin2D(const Platform::Ref<Platform::Collider2D>& other) override;

private:
    bool MayLandIn(int slot) const;
    void KeepPath(int slot);

    BallPath m_BallPath;
    float m_Elapsed = 0;
    int start = 0;  ///< The last start trigger entered.
    int pegHits = 0;
    int bottomPegHits = 0;
    bool isOk = true;  ///< This frame is sampled.
};

}  // namespace Halmora
