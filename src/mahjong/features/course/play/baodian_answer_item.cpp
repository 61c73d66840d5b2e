/*
 * Runs one choice of a quiz from being filled to being clicked. Init stores the answer and clears
 * what the last question left, and ShowTile puts the tile in once its window has loaded. A click
 * records the level as reached, marks this choice and, if it is wrong, raises ShowCorrectAnswer so
 * that the matching choice marks itself. AnswerItemClick then tells the panel what to play and
 * locks the sibling choices.
 */
#include "mahjong/features/course/play/baodian_answer_item.h"

#include "mahjong/features/course/baodian_config_manager.h"
#include "mahjong/features/course/baodian_module.h"
#include "mahjong/features/course/course_names.h"
#include "mahjong/features/course/play/tiles.h"
#include "platform/ui/widgets/button.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void BaodianAnswerItem::OnCreate() {
    CourseWindow::OnCreate();
    GetComponent<Button>()->clicked += {this, &BaodianAnswerItem::OnClick};
    Listen(ModuleEvent::ShowCorrectAnswer, &BaodianAnswerItem::OnShowCorrectAnswer);
    Listen(ModuleEvent::AnswerItemClick, &BaodianAnswerItem::OnItemClick);
}

void BaodianAnswerItem::Init(const AnswerModel& answer, std::string correctTag, int32_t levelNum) {
    _answer = answer;
    _correctAnswers = std::move(correctTag);
    _levelNum = levelNum;
    _clicked = false;
    HideNode("ui_borderYes");
    HideNode("ui_borderNo");
    SetText("ui_txt_tag", answer.An + ":");
    ShowTile();
}

void BaodianAnswerItem::ShowTile() {
    const auto cell = Item("ui_answer_tilecell");
    if (cell->ChildCount() > 0) return cell->Child(0)->GetComponent<MjModelUI>()->Init(_answer.TileId);
    // The tile window is requested once. Its callback comes back here and reads _answer afresh, so
    // an Init that ran during the load still gets its own tile.
    if (std::exchange(isTileRequested, true)) return;
    OpenInto(cell, UINameConst::MjModelUI, [self = Ref(this)](const Ref<UIBase>&) { self->ShowTile(); });
}

void BaodianAnswerItem::OnClick() {
    if (std::exchange(_clicked, true)) return;
    BaodianModule::Reach(BaodianConfigManager::GetLevelModel(_answer.Level).value().Chapter, _levelNum);
    ShowNode(IsCorrect() ? "ui_borderYes" : "ui_borderNo");
    if (!IsCorrect()) Notification::Trigger(ModuleEvent::ShowCorrectAnswer);
    Notification::Trigger(ModuleEvent::AnswerItemClick, {IsCorrect() ? "right" : "wrong", _correctAnswers});
}

void BaodianAnswerItem::OnShowCorrectAnswer(Args) {
    if (IsCorrect()) ShowNode("ui_borderYes");
}

}  // namespace Halmora
