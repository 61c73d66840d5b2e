/*
 * Keeps the player's progress and purchase state for the course in step with the server. Messages
 * registered in `Init` refresh the shared fields, and a notification then tells listeners about
 * new product details. A purchase that has just gone through also starts the audio download.
 */
#include "mahjong/features/course/baodian_module.h"

#include "mahjong/features/course/baodian_config_manager.h"
#include "mahjong/features/course/baodian_interface.h"
#include "mahjong/features/course/baodian_protcol.h"
#include "mahjong/features/course/course_names.h"
#include "mahjong/features/course/narration/drama_audio_player.h"
#include "mahjong/hall/messages/net_work_wrapper.h"

namespace Halmora {

using namespace Platform;

void BaodianModule::Init() {
    // The handlers are registered before the request goes out, so that the answer finds them.
    const auto dispatcher = NetWorkWrapper::Instance();
    dispatcher->RegisterMsg("game_mj_teaching_info", &OnBaodianInfo);
    dispatcher->RegisterMsg("game_mj_teaching_update", &OnBaodianUpdate);
    dispatcher->RegisterMsg(Messages::CMD_USER_INFO, &OnUserInfo);
    BaodianProtcol::GetInfo();
    DramaAudioPlayer::Instance()->Init();
}

void BaodianModule::Reset() {
    // A running download is ended first, which announces it as failed, so nothing of the old
    // account's queue carries on.
    OnCancelDownload();
    IsPayed = ClickBuy = false;
    CurSection = CurLevel = 0;
    ProId = ProName = ProPrice = ProBuyType = "";
}

void BaodianModule::Reach(int32_t chapter, int32_t position) {
    CurSection = chapter;
    CurLevel = position;
    BaodianProtcol::SendUpdateMsg(chapter, position);
}

// Indexing from 0, this is the level just after the first `FreeLevelCount` of chapter 1: a count
// of 3 would give the fourth.
LevelModel BaodianModule::FirstFreeLevel() { return At(BaodianConfigManager::GetLevelsBySectionId(1), FreeLevelCount); }

void BaodianModule::OnBaodianInfo(const Json& message) {
    const Json& result = RequireMember(message, "result");
    IsPayed = AsInt(RequireMember(result, "state")) == 1;
    // Only the first paid answer after a click on buy gets here, since `ClickBuy` is cleared at
    // once. Later answers neither start the download nor report the purchase again.
    if (ClickBuy && IsPayed) {
        ClickBuy = false;
        FirstDownloadAudio();
        BaodianInterface::SendBaoDianGaLog("buySuccess", "success", "BaoDian", "active");
    }
    OnBaodianUpdate(message);

    const Json& product = RequireMember(result, "product");
    ProId = TextForm(RequireMember(product, "id"));
    ProName = TextForm(RequireMember(product, "name"));
    ProPrice = TextForm(RequireMember(product, "price"));
    ProBuyType = TextForm(RequireMember(product, "buy_type"));
    // Triggered last, so that listeners read the new progress and product fields together.
    Notification::Trigger(ModuleEvent::RefBaodianInfo);
}

void BaodianModule::OnBaodianUpdate(const Json& message) {
    const Json& result = RequireMember(message, "result");
    // The server's "section" is the position within the chapter, while `CurSection` holds the
    // chapter itself.
    CurLevel = AsInt(RequireMember(result, "section"));
    CurSection = AsInt(RequireMember(result, "chapter"));
}

// The server follows a payment with this message, which is how the course learns that it is paid.
void BaodianModule::OnUserInfo(const Json&) { BaodianProtcol::GetInfo(); }

}  // namespace Halmora
