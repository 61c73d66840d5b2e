/*
 * Shows a player's cup records, either the rounds of this season or past seasons, with a tip
 * listing the tables of one round. Tab events choose the play mode and page, replies arrive as
 * notifications and are kept per play mode, and RefreshUI draws whichever store the page selects.
 * A round's cell does not open the tip itself: it raises an event with its height and tables,
 * which the view answers.
 */
#include "mahjong/features/cups/qrk_game_record_view.h"

#include "mahjong/hall/widgets/scroll_view_ext.h"
#include "platform/ui/label.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kPlayModeTabs[] = "QRKGameRecordViewTop";
constexpr char kPageTabs[] = "QRKGameRecordViewLeft";
constexpr size_t kTipSlots = 4;
constexpr float kLowestTip = -185;
constexpr float kHighestTip = 40;

// Zero is grouped with losses: 5 reads "+5" in the first colour, while 0 and -3 appear without a
// plus in the second.
void ShowScore(const Ref<SceneObject>& node, int32_t score) {
    const auto label = node->GetComponent<Label>();
    label->SetText((score > 0 ? "+" : "") + ToText(score));
    label->SetColor(score > 0 ? Color::FromBytes(212, 125, 32) : Color::FromBytes(55, 174, 150));
}

}  // namespace

void QRKGameRecordView::OnCreate() {
    // Must come first, since Cup() relies on the isQRK that it sets.
    CupWindow::OnCreate();
    Cup()->SendQrkCurrData(CurrentPlayModel);
    AddButtonListener(Item("ui_btn_close"), {this, &UIBase::DestroyUI});
    AddButtonListener(Item("ui_tip_node"), [self = Ref(this)] { self->HideNode("ui_tip_node"); });

    const std::vector<Tab> mTopKey{{kDefaultCupPlayMode, "血战到底"}};
    const std::vector<Tab> mLeftKey{{GameRecordType::current, "当前记录"}, {GameRecordType::history, "历史记录"}};
    OpenTabs("ui_top_layout", "QRKGameRecordPlaymodeBtn", kPlayModeTabs, mTopKey, CurrentPlayModel);
    OpenTabs("ui_left_layout", "CommonLeftTabHost", kPageTabs, mLeftKey, CurrentRecord);
}

// Both OnEnable and OnDisable walk this one list, so an event added here is also removed again.
std::vector<std::pair<const char*, Notification::Listener>> QRKGameRecordView::Listeners() {
    return {
        {CommonLeftTabHostEvent::EVENT_COMMON_LEFT_TAB_TOGGLE, {this, &QRKGameRecordView::OnRecChangePage}},
        {Messages::game_QRK_history_records, {this, &QRKGameRecordView::OnHistoryRows}},
        {Messages::game_WEVA_history_records, {this, &QRKGameRecordView::OnHistoryRows}},
        {Messages::game_QRK_curr_records, {this, &QRKGameRecordView::OnCurrentRows}},
        {Messages::game_WEVA_curr_records, {this, &QRKGameRecordView::OnCurrentRows}},
        {GameRecordEvent::EVENT_SHOW_TIPS, {this, &QRKGameRecordView::OnShowTips}},
    };
}

void QRKGameRecordView::OnEnable() {
    CupWindow::OnEnable();
    for (const auto& [event, listener] : Listeners()) Notification::Listen(event, listener, this);
}

void QRKGameRecordView::OnDisable() {
    CupWindow::OnDisable();
    for (const auto& [event, listener] : Listeners()) Notification::Remove(event, listener, this);
}

// Null means that no reply has been stored for the play mode; an empty list means that the reply
// had no rows. RefreshUI shows the empty notice only for the latter.
const std::vector<RecordEntry>* QRKGameRecordView::ShownRows() const {
    const RowsByPlayMode& store = ShowsHistory() ? HistoryRecordData : CurrRecordData;
    const auto found = store.find(CurrentPlayModel);
    return found == store.end() ? nullptr : &found->second;
}

void QRKGameRecordView::OnRecChangePage(Args args) {
    // Both tab bars raise the same event, so the type tells them apart. Other types are ignored.
    const auto tab = RecordIn<CommonLeftTabHostData>(args[0]);
    if (tab && tab->type == kPlayModeTabs) CurrentPlayModel = tab->index;
    if (tab && tab->type == kPageTabs) OnChangeLeftPage(tab->index);
}

void QRKGameRecordView::OnChangeLeftPage(const std::string& key) {
    CurrentRecord = key;
    if (key != GameRecordType::history && key != GameRecordType::current) return;
    // Stored rows are shown without a new request. A missing or empty list is asked for again, and
    // the panels stay as they are until the reply.
    if (const auto* rows = ShownRows(); rows && !rows->empty()) return RefreshUI();
    ShowsHistory() ? Cup()->SendQrkHistoryData(CurrentPlayModel) : Cup()->SendQrkCurrData(CurrentPlayModel);
}

void QRKGameRecordView::TakeRows(Args args, RowsByPlayMode& store) {
    const auto reply = RecordIn<RespQRKRecord>(args[0]);
    if (!reply) return;
    // Filed under the play mode in the reply, not the selected one, so a late answer cannot land
    // among another mode's rows.
    store[reply->result.playMode] = reply->result.entrys;
    RefreshUI();
}

void QRKGameRecordView::RefreshUI() {
    const auto* rows = ShownRows();
    const bool hasRows = rows && !rows->empty();
    SetShown("ui_record_empty", rows && rows->empty());
    SetShown("ui_record_h", hasRows && ShowsHistory());
    SetShown("ui_record_c", hasRows && !ShowsHistory());
    if (!hasRows) return;
    GetUIComponent<ScrollViewExt>(ShowsHistory() ? "ui_scroll_record_h" : "ui_scroll_record_c")
        ->UpdateData(Value::Array(rows->begin(), rows->end()));
}

void QRKGameRecordView::OnShowTips(Args args) {
    using Tip = std::map<std::string, Value>;
    if (!args[0].Is<Tip>()) return;
    const auto tip = args[0].As<Tip>();
    const Value infos = ValueOr(tip, "infos");
    // All checks come before ShowNode, so an event without a proper table list leaves the tip
    // untouched.
    if (!infos.Is<std::vector<PlayInfo>>()) return;

    const auto tables = infos.As<std::vector<PlayInfo>>();
    ShowNode("ui_tip_node");
    // With two tables, slots 0 and 1 are filled and 2 and 3 hidden. Tables after the fourth are
    // not shown.
    for (size_t i = 0; i < kTipSlots; ++i) {
        const std::string slot = ToText(i);
        SetShown("ui_tip_node_" + slot, i < tables.size());
        if (i >= tables.size()) continue;
        SetText("ui_count" + slot, fmt::format("第{}局", tables[i].playId));
        ShowScore(Item("ui_score" + slot), tables[i].tableScore);
        SetText("ui_time" + slot, DateAndTimeText(tables[i].time, " "));
        ShowScore(Item("ui_score_all" + slot), tables[i].score);
    }
    PlaceTip(Parse<float>(ValueOr(tip, "pos_y").ToString()));
}

void QRKGameRecordView::PlaceTip(float worldHeight) {
    const Ref<SceneObject> tip = Item("ui_tip");
    const Vec3 world = tip->Position();
    const Vec3 local = tip->LocalPosition();
    // The event gives a world height, but the limits are in the parent's space, so it is converted
    // first. A local 75 then becomes 40, and -300 becomes -185; x and z keep their local values.
    const float height = tip->Parent()->ToLocal({world.x, worldHeight, world.z}).y;
    tip->SetLocalPosition({local.x, std::clamp(height, kLowestTip, kHighestTip), local.z});
}

void QRKGameRecordCell::OnCreate() {
    CompetitionWindow::OnCreate();
    AddButtonListener(Item("ui_btn_help"), {this, &QRKGameRecordCell::AskForTip});
}

void QRKGameRecordCell::SetParam(const Value& objs) {
    // A value that is not a record empties the entry, which makes AskForTip do nothing, and leaves
    // the old texts in place.
    entry = RecordIn<RecordEntry>(objs);
    if (!entry) return;
    SetText("ui_time", DateAndTimeText(entry->roundTime, "\n"));
    SetText("ui_rank", fmt::format("第{}名", entry->rankId));
    SetText("ui_round_count", fmt::format("第{}轮", entry->roundId));
    ShowScore(Item("ui_rank_score"), entry->score);
    SetShown("ui_img_typdeBg_1", entry->score > 0);
    SetShown("ui_img_typdeBg", entry->score <= 0);
}

void QRKGameRecordCell::AskForTip() {
    if (!entry) return;
    // The height is read at the click, since scrolling moves the cell. The keys must match those
    // that OnShowTips looks up.
    const std::map<std::string, Value> tip{{"pos_y", Item("ui_btn_help")->Position().y}, {"infos", entry->infos}};
    Notification::Trigger(GameRecordEvent::EVENT_SHOW_TIPS, {tip});
}

// Nothing is kept after filling the texts, because a season's row has no tip to ask for. Index 3
// reads "S3".
void QRKGameRecordCell2::SetParam(const Value& objs) {
    const auto entry = RecordIn<RecordEntry>(objs);
    if (!entry) return;
    SetText("ui_time", fmt::format("S{}", entry->index));
    SetText("ui_round_count", ToText(entry->roundCount));
    SetText("ui_rank", fmt::format("第{}名", entry->rankIndex));
    ShowScore(Item("ui_rank_score"), entry->score);
}

}  // namespace Halmora
