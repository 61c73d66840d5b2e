#pragma once

#include <map>

#include "behaviour.h"
#include "fishing/table/fish/fish_targets.h"
#include "table/messages.h"

namespace HotGame {

/// The fish of the table. It makes each as its time comes, and freezes and ends them as the server says.
class Shoal : public Behaviour {
public:
    /// Takes the waves that are under way. The seat and the server's clock must be set.
    void Begin(const TableMessage& table);
    void Clear();

    /// Where the fish are now, for testing many points against them.
    FishTargets& Targets();
    /// The most valuable on the screen, if there is any.
    Ref<FishNode> Best() const;
    /// Plays the fish's death. Empty when it is gone already.
    Ref<FishNode> Catch(const CatchSuccess& news);

    void OnStart() override;
    void OnUpdate() override;

private:
    void OnWave(const WaveMessage& wave);
    void OnFreeze(const FreezeMessage& freeze);
    void OnUnfreeze(const FreezeMessage& freeze);
    void OnPathEnd(Args args);
    void SetFrozenTime(double time);
    /// The table's, or 0 for a fish that does not freeze with it.
    double FrozenTimeOf(const FishWave& wave) const;
    void Spawn(const std::shared_ptr<FishWave>& wave);
    Ref<FishNode> Take(int32_t fishId);

    std::vector<std::shared_ptr<FishWave>> waiting;
    std::map<int32_t, Ref<FishNode>> swimming;  ///< By id.
    double frozenTime = 0;
    FishTargets targets;
    std::vector<Ref<FishNode>> listed;  ///< Keeps its room from frame to frame.
};

}  // namespace HotGame
