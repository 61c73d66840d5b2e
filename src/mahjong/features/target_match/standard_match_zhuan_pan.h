#pragma once

#include "mahjong/features/competition_window.h"
#include "mahjong/features/target_match/standard_records.h"
#include "mahjong/hall/config/config_records.h"
#include "platform/audio/audio_source.h"

namespace Halmora {

/// The winner's roulette, which spins to the field that the server chose and then closes itself. Its parameter is a
/// `StandardMatchZuanPanResult`.
class StandardMatchZhuanPan : public CompetitionWindow {
public:
    void SetParam(const Value& objs) override;
    void OnLateUpdate() override;

    void playZhuanPanAni();
    /// The count as a field shows it: a decoration has its unit, or is for ever.
    static std::string checkRewardCount(const std::shared_ptr<ItemConfig>& config, const std::string& count);

private:
    void FillFields();
    void Finish();

    std::shared_ptr<StandardMatchZuanPanResult> zhuanpanResult;
    Platform::Vec3 toTargetRotatationBase{0, 0, 0};
    Ref<Platform::AudioSource> sound;
    bool isPlay = false;
};

}  // namespace Halmora
