/*
 * Fills the eight fields of a wheel with rewards, spins it to the chosen field with an animation
 * clip and closes the window after the given number of seconds. SetParam drives this in a fixed
 * order: it stores the record, derives the end angle, fills the fields and starts clip, sound and
 * timer. From then on OnLateUpdate turns the pictures back against the wheel until Finish destroys
 * the window.
 */
#include "mahjong/features/target_match/standard_match_zhuan_pan.h"

#include "framework/audio/audio_manager_with_mixer.h"
#include "framework/core/logging.h"
#include "mahjong/hall/config/mj_audio_config.h"
#include "mahjong/hall/core/common_tools.h"
#include "presentation/forwarding/animator_extensions.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr size_t kFields = 8;
constexpr float kFieldDegrees = 360.0f / kFields;

// Fields count from 0 in the code and from 1 in the template, so field 0 is ui_img_reward_1.
std::string PictureOf(size_t field) { return fmt::format("ui_img_reward_{}", field + 1); }

}  // namespace

void StandardMatchZhuanPan::SetParam(const Value& objs) {
    zhuanpanResult = RecordIn<StandardMatchZuanPanResult>(objs);
    if (!zhuanpanResult) return;
    // Each field takes 45 degrees, so index 3 gives a turn of 135 degrees about z and index 0
    // gives none.
    toTargetRotatationBase = {0, 0, static_cast<float>(zhuanpanResult->chooseIndex) * kFieldDegrees};
    FillFields();
    playZhuanPanAni();
}

void StandardMatchZhuanPan::FillFields() {
    const std::vector<ChampionRewardsItem>& rewards = zhuanpanResult->championRewards;
    // Rewards past the eighth are logged and left out. With fewer than eight, the remaining fields
    // are not touched.
    if (rewards.size() > kFields) VAZizev::LogError("The roulette has no fields for {0} rewards", rewards.size());
    for (size_t i = 0; i < std::min(rewards.size(), kFields); ++i) {
        const auto config = CommonTools::GetItemConfig(rewards[i].itemId);
        if (config) SetPicture(Item(PictureOf(i)), config->picurl);
        SetText(fmt::format("ui_text_reward_count_{}", i + 1),
                checkRewardCount(config, CommonTools::Number2String(rewards[i].count)));
    }
}

std::string StandardMatchZhuanPan::checkRewardCount(const std::shared_ptr<ItemConfig>& config,
                                                    const std::string& count) {
    // An item without a configuration, or whose category has no name, shows the bare count.
    // Otherwise "3" with the unit "天" becomes "3天", and a permanent item shows no number.
    if (!config || CommonTools::getItemCatagoryName(config->catagoryId).empty()) return count;
    return CommonTools::IsItemPermanent(config) ? "永久" : count + config->units;
}

void StandardMatchZhuanPan::playZhuanPanAni() {
    if (!zhuanpanResult) return;
    // OnLateUpdate leaves the pictures alone until this is set.
    isPlay = true;
    sound = AudioManagerWithMixer::Instance()->PlayEffect(MJAudioConfig::STANDARD_ROULETTE);
    // The clip calls this early, by a keyframe, while the wheel is too fast for the jump to be seen.
    GetComponent<AnimatorExtensions>()->Play(
        "StandardMatchZhuanPan_Rotaion",
        [ring = Item("ui_node_rewards"), target = toTargetRotatationBase] { ring->SetLocalEulerAngles(target); });
    // This timer closes the window, not the end of the clip.
    CreateTimer(static_cast<float>(zhuanpanResult->duration), 1, {this, &StandardMatchZhuanPan::Finish});
}

void StandardMatchZhuanPan::Finish() {
    // The source is a pooled one: once the roulette's clip has ended, it may be playing another.
    if (sound && sound->Clip() && sound->Clip()->Name() == "standard_roulette") sound->Stop();
    DestroyUI();
}

void StandardMatchZhuanPan::OnLateUpdate() {
    CompetitionWindow::OnLateUpdate();
    if (!isPlay) return;
    // The pictures stay upright while the wheel turns.
    const Vec3 turn = Item("ui_node_zhuanpan")->LocalEulerAngles() + Item("ui_node_rewards")->LocalEulerAngles();
    // The turns of both nodes add up, so their sum is negated about z: 30 and 135 degrees give
    // -165.
    for (size_t i = 0; i < kFields; ++i) Item(PictureOf(i))->SetLocalEulerAngles({turn.x, turn.y, -turn.z});
}

}  // namespace Halmora
