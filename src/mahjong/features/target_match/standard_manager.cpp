/*
 * Carries the target match between the server and its windows. Init registers the reply handlers
 * and two script events; the Send methods ask, and the handlers open a window with the parsed
 * result, except that a successful sign-up closes the result window. Match lists, by play mode,
 * and the rules are kept as message bodies. A kept body is fed through the same handler as a fresh
 * reply, so both take one path.
 */
#include "mahjong/features/target_match/standard_manager.h"

#include "framework/core/logging.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/features/target_match/standard_records.h"
#include "mahjong/hall/messages/net_work_wrapper.h"
#include "net/native/ga_manager.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr int32_t kGameId = 132;
constexpr char kTableResult[] = "StandardMatchTableResult";

// The member pointer gives both the request type and the field to fill:
// &SendStandardMatchRule::tagId builds a SendStandardMatchRule and sets its tagId beside the game
// id.
template <class Request, class Member>
void Send(Member Request::*member, const Member& value) {
    SendData<Request> request(Messages::CMD_GAME);
    request.params.gameId = kGameId;
    request.params.*member = value;
    request.Send();
}

}  // namespace

void StandardManager::Init() {
    if (std::exchange(isInit, true)) return;
    RegisterNetEvent();
    RegisterUIEvent();
}

void StandardManager::RegisterNetEvent() {
    const auto dispatcher = NetWorkWrapper::Instance();
    dispatcher->RegisterMsg(Messages::game_target_match_hall_info, this, &StandardManager::OnMatchInfoMsgHandler);
    dispatcher->RegisterMsg(Messages::game_target_match_info, this, &StandardManager::OnMatchRuleHandler);
    dispatcher->RegisterMsg(Messages::game_target_match_sign_up, this, &StandardManager::OnMatchSignHandler);
    dispatcher->RegisterMsg(Messages::table_target_match_choose_reward, this, &StandardManager::OnMatchZhuanPanHandler);
    dispatcher->RegisterMsg(Messages::game_target_match_settle, this, &StandardManager::OnMatchResultHandler);
}

void StandardManager::RegisterUIEvent() {
    Notification::Listen("EVENT_LUA2CS_TODOTASK_StandardMatch", {this, &StandardManager::OnOpenEntryView}, this);
    Notification::Listen("EVENT_LUA2CS_RESULT_AGAIN", {this, &StandardManager::OnClickAgain}, this);
}

void StandardManager::SendSendStandardMatchHall(const std::string& playMode) {
    Send(&SendStandardMatchHall::playMode, playMode);
}

void StandardManager::SendSendStandardMatchRule(int32_t tagId) { Send(&SendStandardMatchRule::tagId, tagId); }

void StandardManager::SendSignUp(const std::string& matchId) {
    JsonObject click{{"button", "enter_game"}, {"action", "click"}};
    // An empty id is left out of the log, but the sign-up is still sent.
    if (!matchId.empty()) click["leaf"] = matchId;
    GaManager::SendGaLog("CL_DABIAOSAI", click);
    Send(&SendStandardMatchSignUp::matchId, matchId);
}

void StandardManager::OnOpenEntryView(Args args) {
    const std::string playMode = args[0].ToString();
    // An empty mode goes to the server even when lists are kept, since it is the reply that tells
    // which mode is the default.
    if (playMode.empty() || !playModeDataList.contains(playMode)) return SendSendStandardMatchHall(playMode);
    OnMatchInfoMsgHandler(playModeDataList[playMode]);
}

void StandardManager::OnMatchInfoMsgHandler(const MJMsgBody& body) {
    const StandardMatchResult result = body.to<RespStandardMatchPackage>().result;
    // The key is the mode named in the reply, so a list asked for with an empty mode is found
    // later under its real one. emplace leaves a kept list as it is, so a replayed body is neither
    // stored nor logged again.
    if (playModeDataList.emplace(result.playMode, body).second) {
        VAZizev::Log("StandardManager keeps {0} match lists, the last of {1}", playModeDataList.size(),
                     result.playMode);
    }
    UIManager::OpenUIAsyn("StandardMatchEntryView", {}, Value(result));
}

void StandardManager::OnOpenRuleView(Args args) {
    const auto tagId = Parse<int32_t>(args[0].ToString());
    // Records are asked for each time, as they are not kept; the rules come from the kept body
    // once one has arrived.
    tagId == StandardMatchRuleResult::kRules&& rule ? OnMatchRuleHandler(*rule) : SendSendStandardMatchRule(tagId);
}

void StandardManager::OnMatchRuleHandler(const MJMsgBody& body) {
    const StandardMatchRuleResult result = body.to<RespStandardMatchRulePackage>().result;
    if (result.tagId == StandardMatchRuleResult::kRules) rule = body;
    UIManager::OpenUIAsyn("StandardMatchRuleView", {}, Value(result));
}

void StandardManager::OnMatchSignHandler(const MJMsgBody& body) {
    // With any other value the result window stays open.
    if (body.to<RespStandardMatchSignPackage>().result.success == 1)
        UIManager::DestroyUI(UIManager::GetOpenUI(kTableResult));
}

void StandardManager::OnMatchZhuanPanHandler(const MJMsgBody& body) {
    UIManager::OpenUIAsyn("StandardMatchZhuanPan", {}, Value(body.to<RespStandardMatchZuanPanPackage>().result));
}

void StandardManager::OnMatchResultHandler(const MJMsgBody& body) {
    UIManager::OpenUIAsyn(kTableResult, {}, Value(body.to<RespStandardMatchResultPackage>().result));
}

}  // namespace Halmora
