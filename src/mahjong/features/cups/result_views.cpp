/*
 * Shows the player's result of a past season and shares it as a picture, and sets up two small
 * views for a game's result. The season view is filled by SetParam, and ShowOff swaps its ordinary
 * buttons for the share buttons. Share then arranges the visible nodes, captures the window and
 * sends the file once the capture calls back.
 */
#include "mahjong/features/cups/result_views.h"

#include "boot/script/game_interface.h"
#include "framework/debug/screen_shot_componet.h"
#include "mahjong/hall/config/mj_config_manager.h"
#include "mahjong/hall/core/common_tools.h"
#include "mahjong/hall/util/mj_utils.h"
#include "net/login/login_manager.h"
#include "platform/storage/deployment.h"
#include "platform/ui/rect_transform.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void QrkSeasonGameResultView::OnCreate() {
    CupWindow::OnCreate();
    BindClose("ui_click_bg");
    BindClose("ui_btn_confirm");
    AddButtonListener(Item("ui_btn_showoff"), {this, &QrkSeasonGameResultView::ShowOff});
    AddButtonListener(Item("ui_btn_share_friend"), [self = Ref(this)] { self->Share("1"); });
    AddButtonListener(Item("ui_btn_share_timeline"), [self = Ref(this)] { self->Share("0"); });
}

void QrkSeasonGameResultView::SetParam(const Value& objs) {
    const auto result = RecordIn<LastComSeasonItem>(objs);
    if (!result) return;
    // Each cup has its own pair of backgrounds, and the other cup's pair is hidden.
    for (const char* node : {"ui_QRKbg_blue", "ui_QRKbg_origin"}) SetShown(node, isQRK);
    for (const char* node : {"ui_WEVAbg_blue", "ui_WEVAbg_origin"}) SetShown(node, !isQRK);

    const bool hasRewards = !result->rewards.empty();
    SetShown("ui_rewards", hasRewards);
    SetShown("ui_no_rewards", !hasRewards);
    // The rank goes to the label that belongs to the block shown, with or without rewards.
    SetText(hasRewards ? "ui_reward_rank_num" : "ui_no_reward_rank_num", ToText(result->rankIndex));
    ShowRewards(result->rewards);

    SetPicture(Item("ui_img_code"), Deployment::Text("cups.shareCodeUrl", ""));
    // The code is requested above but stays out of sight until Share shows it for the picture.
    HideNode("ui_img_code");
}

void QrkSeasonGameResultView::ShowRewards(const std::vector<LastComSeasonItemReward>& rewards) {
    // Clears the copies made for an earlier result, which would otherwise add up. The first cell
    // belongs to the layout and is filled again.
    MJUtils::Instance()->RemoveAllChild(Item("ui_node_rewards"), "(Clone)");
    const Ref<SceneObject> first = Item("ui_reward_item");
    for (size_t i = 0; i < rewards.size(); ++i) {
        const Ref<SceneObject> cell = i == 0 ? first : Instantiate(first, Item("ui_node_rewards"));
        SetText(cell->Get("ui_text_des"), CommonTools::Number2String(rewards[i].count));
        SetPicture(cell->Get("ui_img_icon"), rewards[i].purl);
    }
}

void QrkSeasonGameResultView::ShowOff() {
    HideNode("ui_btns");
    ShowNode("ui_share_btns");
}

// The share buttons must be hidden and the code shown before the capture starts, or the picture
// would have the buttons and lack the code.
void QrkSeasonGameResultView::Share(const std::string& scene) {
    HideNode("ui_share_btns");
    ShowNode("ui_img_code");
    GameInterface::Instance()->DispatchEvent("EVENT_SCREEN_SHOT");

    const auto capture = GetComponent<ScreenShotComponet>();
    // Holds the window and the file path until the capture is done, because sharing happens after
    // this method has returned.
    const auto send = [self = Ref(this), file = capture->GetFilePath(), scene](const Ref<Sprite>&,
                                                                               const Ref<PixelTexture>&) {
        self->ShowNode("ui_share_btns");
        self->ShowNode("ui_img_code");
        LoginManager::SharePic(file, scene, "", "", "");
    };
    // The capture is limited to the window's own rectangle and position.
    capture->StratScreenShot(RectTransform::Of(Node())->GetRect(), Node()->Position(), send);
}

void QRKGameResultCountView::OnCreate() {
    CompetitionWindow::OnCreate();
    for (const char* button : {"ui_btn_back", "ui_btn_again", "ui_btn_help"}) {
        AddButtonListener(Item(button), {this, &UIBase::DestroyUI});
    }
    // Replaces whatever text the layout carries in these labels.
    for (const char* label : {"ui_text_curCircle", "ui_finchRankCount", "ui_seasonRank"}) SetText(label, "");
}

void QRKGameResultCountItem::OnCreate() {
    CompetitionWindow::OnCreate();
    SetText("ui_des", "");
    const auto config = MJConfigManager::Instance()->GetRankItemConfig("ss");
    // Without a configuration for "ss" the icon keeps the picture it has.
    if (config) GetUIComponent<URLImage>("ui_icon")->SetImgUrl(config->pic);
}

}  // namespace Halmora
