/*
 * Draws a cup's main screen and leads the player into a match. SetParam redraws the schedule,
 * tier, own row and side buttons, and copies the cup's state, fee and remaining rounds into fields
 * that the entry button reads later. A change of the rank list redraws just the board and the
 * player's own row. JoinQRK may first reserve a place or offer to turn on notifications, and the
 * paths that go on meet in RealJoinQRK, which compares the fee with the player's currency before
 * it joins.
 */
#include "mahjong/features/cups/qrk_main_view.h"

#include "mahjong/hall/core/common_tools.h"
#include "mahjong/hall/messages/net_work_wrapper.h"
#include "mahjong/hall/player/mj_user_manager.h"
#include "mahjong/hall/store/pay_manager.h"
#include "mahjong/hall/store/store_records.h"
#include "mahjong/hall/util/mj_utils.h"
#include "mahjong/hall/widgets/scroll_view_ext.h"
#include "mahjong/hall/widgets/tip_dialog.h"
#include "net/native/native_manager.h"
#include "platform/core/text.h"
#include "platform/ui/label.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

// The isOpen value at which the entry button reserves instead of entering.
constexpr int32_t kCanReserve = 0;
// One key for each cup; OnCreate and OnDestroy must go through the same list.
constexpr const char* kReservationReplies[] = {Messages::game_QRK_want_match, Messages::game_WEVA_want_match};

/// Side buttons by the action that shows them, in either cup.
constexpr std::pair<std::string_view, const char*> pmtDic[] = {
    {"QRK_offline_sign", "ui_SignUp"},
    {"QRK_fame_hall", "ui_FameHall"},
    {"QRK_match_rewards", "ui_Reward"},
    {"QRK_match_records", "ui_Record"},
};

// `name` is searched for inside the rank name, so it need not equal the whole of it.
struct Tier {
    const char* name;
    const char* background;
    Color color;
};

constexpr Tier kTiers[] = {
    {"bronze", "ui_rankbg1", Color::FromBytes(240, 217, 160)},
    {"sliver", "ui_rankbg2", Color::White()},
    {"gold", "ui_rankbg3", Color::FromBytes(186, 96, 22)},
};

// The remaining rounds outrank the state: with none left the cup reads as finished even if isOpen
// is 2. A state outside 0 to 2 gives an empty label instead of an index past the array.
const char* EntryLabel(const PPankInfo& info) {
    constexpr std::array kByState{"预约比赛", "预约成功", "免费报名"};
    if (info.dRemainRound <= 0) return "比赛结束";
    return info.isOpen >= 0 && info.isOpen < std::ssize(kByState) ? kByState[info.isOpen] : "";
}

/// Rows are reused, and a player whose picture is missing or still on its way must not show the last one's.
void ShowHead(const Ref<SceneObject>& node, const QRKRankItemData& entry) {
    const auto picture = node->GetComponent<URLImage>();
    if (picture && picture->ImgUrl() != entry.purl) picture->ClearImgUrl();
    MJUtils::Instance()->SetHeadIcon(entry.purl, node, entry.purlKindId);
}

/// The player's own row and the rows of the list have the same nodes.
void ShowRankRow(HostUIBase& row, const QRKRankItemData& entry, std::string rankText, std::string scoreText) {
    row.GetUIComponent<Label>("ui_rankCount")->SetText(std::move(rankText));
    row.GetUIComponent<Label>("ui_username")->SetText(entry.name);
    row.GetUIComponent<Label>("ui_jifenCount")->SetText(std::move(scoreText));
    // Ranks 1 to 3 show a medal in place of the number. An index of 0 or less keeps the text,
    // which says that the player is not ranked, and turns all three medals off.
    row["ui_rankCount"]->SetActive(entry.index < 1 || entry.index > 3);
    for (const int medal : {1, 2, 3}) row[fmt::format("ui_userRankIcon{}", medal)]->SetActive(entry.index == medal);
    ShowHead(row["ui_usericon"], entry);
    MJUtils::Instance()->SetHeadFream(entry.zentil_cheng_hao_decoId, row["ui_iconpos"], 1);
}

}  // namespace

void QrkMainView::OnCreate() {
    CupWindow::OnCreate();
    // Set before MainView is chosen below, because BackToMC destroys the window under that name.
    isQRK = ServesFirstCup();
    BindButtons();
    Notification::Listen(CupManager::kRankListChanged, {this, &QrkMainView::RefreshRank}, this);
    Notification::Listen(CupManager::kSignedUp, {this, &QrkMainView::RefreshRightBtn}, this);
    MainView = isQRK ? "QrkMainView" : "WevaMainView";
    OpenTopBar(MainView);
    HideNode("ui_eff_glow");
    for (const char* key : kReservationReplies) {
        NetWorkWrapper::Instance()->RegisterMsg(key, this, &QrkMainView::OnRespSubscribe);
    }
}

// The side buttons and the help button call the manager directly; entering and going back pass
// through this window.
void QrkMainView::BindButtons() {
    AddButtonListener(Item("ui_Button"), {this, &QrkMainView::JoinQRK});
    BindClose("ui_button_back", {this, &QrkMainView::BackToMC});
    const Ref<CupManager> cup = Cup();
    AddButtonListener(Item("ui_SignUp"), {cup.Get(), &CupManager::OpenSignUp});
    AddButtonListener(Item("ui_FameHall"), {cup.Get(), &CupManager::OpenFameHall});
    AddButtonListener(Item("ui_Reward"), {cup.Get(), &CupManager::OpenReward});
    AddButtonListener(Item("ui_Record"), {cup.Get(), &CupManager::OpenRecord});
    AddButtonListener(Item("ui_btn_help"), {cup.Get(), &CupManager::OpenRule});
}

// Draws the list that the manager already holds, without waiting for kRankListChanged.
void QrkMainView::OnStart() { RefreshRank(); }

void QrkMainView::OnDestroy() {
    CupWindow::OnDestroy();
    const auto dispatcher = NetWorkWrapper::GetInstance();
    // Without a dispatcher there is no registration left to undo.
    if (!dispatcher) return;
    for (const char* key : kReservationReplies) dispatcher->UnregisterMsg(key, this, &QrkMainView::OnRespSubscribe);
}

void QrkMainView::SetParam(const Value&) {
    RefreshUI();
    RefreshMineRank();
    RefreshRightPmt();
}

void QrkMainView::RefreshUI() {
    const PPankInfo& info = Cup()->PankInfo();
    curState = info.isOpen;
    dRemainRound = info.dRemainRound;
    needPay = info.needPay == 1;
    // Without a fee, payType and payCount keep their earlier values, so RealJoinQRK tests needPay
    // before it uses them.
    if (needPay) {
        payType = info.signFee.itemId;
        payCount = info.signFee.count;
        SetText("ui_price_txt", CommonTools::Number2String(payCount));
        LoadSpriteInto("ui_price_icon",
                       "Assets/AssetsMJ/ABRes/Atlas/UICommonAtlas/" + CommonTools::GetCurrencyImgByName(payType));
    }
    // Either the price or the text is shown. A fee of 10 with 2 rounds left shows the price; with
    // 0 rounds left the same cup shows the text for a finished one.
    const bool showsFee = needPay && dRemainRound > 0;
    SetShown("ui_price_txt", showsFee);
    SetShown("ui_buttonTxt", !showsFee);
    SetText("ui_buttonTxt", EntryLabel(info));
    SetText("ui_dailytime", info.openTime);
    SetText("ui_tip2RemainTime1", ToText(dRemainRound));
    RefreshRankTitle(Cup()->Qrkresult);
}

void QrkMainView::RefreshRankTitle(const QRKResult& result) {
    const auto isReached = [&](const Tier& tier) { return Contains(result.rankName, tier.name); };
    for (const Tier& tier : kTiers) SetShown(tier.background, isReached(tier));
    SetShown("ui_rank_des", Contains(result.rankName, "rank"));
    // The color changes when a tier matches; for other rank names the last one stays in use.
    if (const Tier* tier = std::ranges::find_if(kTiers, isReached); tier != std::end(kTiers)) rankcolor = tier->color;
    SetText("ui_rankDesc", result.rankDetail);
    GetUIComponent<Label>("ui_rankDesc")->SetColor(rankcolor);
}

void QrkMainView::RefreshRank(Args) {
    const std::vector<QRKRankItemData> entries = Cup()->GetRankList();
    SetShown("ui_majiangzai", entries.empty());
    const auto list = GetUIComponent<ScrollViewExt>("ui_content_scroll");
    // Without the scroll view the player's own row is not redrawn here either.
    if (!list) return;
    list->UpdateData(Value::Array(entries.begin(), entries.end()));
    RefreshMineRank();
}

// Builds an entry for the player from the manager's rank and score and the user's profile, so that
// ShowRankRow can serve this row too. Without a profile the name and picture fields keep their
// defaults.
void QrkMainView::RefreshMineRank() {
    QRKRankItemData mine;
    mine.index = Cup()->MyRankIndex;
    if (const auto& player = MJUserManager::Instance()->user_info) {
        mine.name = player->result.udata.name;
        mine.purl = player->result.udata.purl;
        mine.purlKindId = player->result.udata.purlKindId;
        mine.zentil_cheng_hao_decoId = player->result.wear_kindIds.zentil_cheng_hao_decoId;
    }
    // In the first cup every positive rank counts; in the other, ranks beyond kPlaces are shown as
    // unranked.
    const bool isRanked = mine.index > 0 && (isQRK || mine.index <= CupManager::kPlaces);
    ShowRankRow(*this, mine, isRanked ? ToText(mine.index) : "未上榜", ToText(Cup()->MyScore));
}

// Hides as well as shows: a button whose action has gone from the list disappears on the next
// call.
void QrkMainView::RefreshRightPmt() {
    const std::vector<TodoTaskPkg>& entries = Cup()->Qrkresult.rightPmt;
    for (const auto& [action, node] : pmtDic)
        SetShown(node, std::ranges::count(entries, action, &TodoTaskPkg::action) > 0);
}

// Only the reserving state takes the longer way. With notifications on, the request is sent and
// the entry waits for OnRespSubscribe; with them off, the dialog comes first.
void QrkMainView::JoinQRK() {
    if (curState != kCanReserve) return RealJoinQRK();
    NativeManager::Instance()->IsNotificationEnabled() ? SendReqSubscribe() : OfferNotifications();
}

// Declining or closing the dialog enters without a reservation. The button that opens the settings
// neither reserves nor joins by itself.
void QrkMainView::OfferNotifications() {
    const Callback join(this, &QrkMainView::RealJoinQRK);
    const TipDialogParams tip(
        "您当前\"已关闭\"消息推送提醒，建议您开启提醒，可第一时间收到比赛开始的通知",
        {{"取消", join}, {"去开启", [] { NativeManager::Instance()->GotoNotificationSetting(); }}});
    // The dialog exists only once it has loaded, so its close action is set in the callback.
    const auto joinOnClose = [join](const Ref<UIBase>& dialog) { dialog.As<TipDialog>()->closeAction = join; };
    UIManager::OpenUIAsyn("TipDialogForScript", joinOnClose, Value(tip));
}

void QrkMainView::OnRespSubscribe(const MJMsgBody& reply) {
    // Both cups' replies reach each main view, and one cup's reservation must not enter the other's match.
    if (reply.action != Cup()->Action("want_match")) return;
    Cup()->SendMatchInfo();
    RealJoinQRK();
}

void QrkMainView::RealJoinQRK() {
    // A cup without a fee, or with no rounds left, goes straight to JoinMatch. Otherwise the fee
    // is put as an exchange: 10 of "user:conch" sets price_diamond to "10" and leaves price alone.
    if (needPay && payCount > 0 && dRemainRound > 0) {
        const auto fee = std::make_shared<ItemInfo>();
        fee->appInfo = fmt::format("buyType:{}|playMode:{}", Cup()->Action("enter_match"), playMode);
        fee->buy_type = "exchange";
        fee->price_item_id = payType;
        // A purchase reads a price in coins from the one, and a price in vouchers or diamonds from the other.
        (Contains(payType, "chip") ? fee->price : fee->price_diamond) = ToText(payCount);
        const auto purchases = PayManager::Instance();
        // With enough currency this method charges nothing itself and goes on to the join.
        if (!purchases->IsVirtualCurrencyEnoughForExchange(fee)) return purchases->ChargeOrExchange(fee);
    }
    Cup()->JoinMatch(playMode);
}

// A parameter that holds no entry leaves the row as it was.
void QRKRankInfo::SetParam(const Value& objs) {
    const auto entry = RecordIn<QRKRankItemData>(objs);
    if (entry) ShowRankRow(*this, *entry, ToText(entry->index), CommonTools::Number2String(entry->score));
}

}  // namespace Halmora
