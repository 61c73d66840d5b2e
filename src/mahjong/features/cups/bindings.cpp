/*
 * Registers the cups' window types, and one plain record, under string names through Describe.
 * Most entries state just a type, its base and its name; a few add fields or methods.
 */
#include "mahjong/features/cups/qrk_game_record_view.h"
#include "mahjong/features/cups/qrk_reward_and_rule_reward.h"
#include "mahjong/features/cups/qrk_reward_and_rule_view.h"
#include "mahjong/features/cups/qrk_sign_up_vew.h"
#include "mahjong/features/cups/result_views.h"
#include "mahjong/features/cups/weva_main_view.h"
#include "platform/core/describe.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

void DescribeCups() {
    Describe<QrkMainView, HostUIBase>("QrkMainView");
    // QrkMainView, described just above, is the base here, so only what WevaMainView adds is
    // listed.
    Describe<WevaMainView, QrkMainView>("WevaMainView")
        .Field("addPlayMode", &WevaMainView::addPlayMode)
        .Method("OpenAddPlayMode", &WevaMainView::OpenAddPlayMode);
    Describe<QRKRankInfo, HostUIBase>("QRKRankInfo");
    Describe<QRKBtn, HostUIBase>("QRKBtn").Field("btnTaskAction", &QRKBtn::btnTaskAction);

    Describe<QRKGameRecordView, HostUIBase>("QRKGameRecordView");
    Describe<QRKGameRecordCell, HostUIBase>("QRKGameRecordCell");
    Describe<QRKGameRecordCell2, HostUIBase>("QRKGameRecordCell2");

    Describe<QrkSeasonGameResultView, HostUIBase>("QrkSeasonGameResultView");
    Describe<QRKGameResultCountView, HostUIBase>("QRKGameResultCountView");
    Describe<QRKGameResultCountItem, HostUIBase>("QRKGameResultCountItem");
    Describe<QRKGameResultDetailsView, HostUIBase>("QRKGameResultDetailsView");
    Describe<QRKGameResultDetailsItem, HostUIBase>("QRKGameResultDetailsItem");
    // A plain record, so it names no UI base. Parse builds one from JSON text and returns it in a
    // shared pointer.
    Describe<LastComSeasonItem>("LastComSeasonItem").StaticMethod("Parse", [](const std::string& json) {
        return std::make_shared<LastComSeasonItem>(ParseRecord<LastComSeasonItem>(json));
    });

    Describe<QrkRewardAndRuleView, HostUIBase>("QrkRewardAndRuleView");
    Describe<QrkRewardAndRuleStageIntroduce, HostUIBase>("QrkRewardAndRuleStageIntroduce");
    Describe<QrkRewardAndRuleReward, HostUIBase>("QrkRewardAndRuleReward");
    Describe<QrkRewardAndRuleSeasonRewardItem, HostUIBase>("QrkRewardAndRuleSeasonRewardItem");
    Describe<QRKRankTab, HostUIBase>("QRKRankTab");

    // The name has to stay spelt as CupManager::OpenSignUp passes it to OpenUIAsyn.
    Describe<QRKSignUpVew, HostUIBase>("QRKSignUpVew");
}

// Constructed during static initialisation. DescribeCups has internal linkage and no other caller
// here, so removing this constant would leave the types above undescribed.
const Bindings kBindings(DescribeCups);

}  // namespace

}  // namespace Halmora
