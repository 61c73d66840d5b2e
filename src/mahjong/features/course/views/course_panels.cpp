/*
 * Fills two course windows, one with a button for each chapter and one with the levels of a chosen
 * chapter. In the levels window Init loads the chapter's levels and style, and FillButton applies
 * them to one slot at a time, whether or not its button has arrived yet. The move methods then
 * scroll the shared content node, which OnShow also uses, so Init has to come before OnShow.
 */
#include "mahjong/features/course/views/course_panels.h"

#include "mahjong/features/course/baodian_config_manager.h"
#include "mahjong/features/course/baodian_module.h"
#include "mahjong/features/course/course_names.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kContent[] = "ui_LevelContent";
constexpr int kLevelsInView = 10;
/// Where the content ends up on the right, for 11 to 15 levels.
constexpr float kMoveDis[] = {-200, -416, -525, -525, -530};

std::string HolderName(int index) { return fmt::format("ui_btn_{}", index); }

}  // namespace

void BaodianSections::OnCreate() {
    CourseWindow::OnCreate();
    int index = 0;
    // The callback captures its own copy of the chapter, because the button may arrive after the
    // loop has moved on.
    for (const SectionModel& chapter : BaodianConfigManager::GetAllSection()) {
        OpenInto(Node()->Get(HolderName(index++)), UINameConst::BaodianSectionBtn,
                 [chapter](const Ref<UIBase>& button) { button.As<BaodianSectionBtn>()->Init(chapter); });
    }
}

void BaodianLevels::OnCreate() {
    CourseWindow::OnCreate();
    BtnOnClick("ui_btn_moveRight", {this, &BaodianLevels::OnMoveRight});
    BtnOnClick("ui_btn_moveLeft", {this, &BaodianLevels::OnMoveLeft});
}

void BaodianLevels::OnShow() {
    // A CurLevel of 10 still shows the left end, 11 the right end.
    const bool isCurrentOutOfView = _sectionId == BaodianModule::CurSection && BaodianModule::CurLevel > kLevelsInView;
    isCurrentOutOfView ? OnMoveRight() : OnMoveLeft();
}

void BaodianLevels::Init(int32_t sectionId) {
    // Showing the same chapter again keeps its buttons and scroll position.
    if (std::exchange(_sectionId, sectionId) == sectionId) return;
    const auto content = GetUIComponent<RectTransform>(kContent);
    content->SetAnchoredPosition({0, content->AnchoredPosition().y});

    style = BaodianConfigManager::GetSectionModel(sectionId).value().BtnType;
    levels = BaodianConfigManager::GetLevelsBySectionId(sectionId);
    for (const char* name : {"ui_btn_moveRight", "ui_btn_moveLeft"})
        Item(name)->SetActive(levels.size() > kLevelsInView);

    // Buttons are requested on the first pass only. Later chapters reuse them, and a button that
    // arrives late is filled from the levels and style held at that moment.
    const bool isFirstTime = std::exchange(_isInit, false);
    for (int index = 0; index < maxLevelCount; ++index) {
        FillButton(index);
        if (!isFirstTime) continue;
        OpenInto(Item(HolderName(index)), UINameConst::BaodianLevelBtn,
                 [self = Ref(this), index](const Ref<UIBase>& button) {
                     self->buttons[index] = button.As<BaodianLevelBtn>();
                     self->FillButton(index);
                 });
    }
}

void BaodianLevels::FillButton(int index) {
    const bool isUsed = index < std::ssize(levels);
    if (const Ref<BaodianLevelBtn>& button = buttons[index]; button && isUsed) {
        button->BtnType = style;
        button->BtnNum = index + 1;
        button->Init(levels[index]);
    }
    Item(HolderName(index))->SetActive(isUsed);
    Item(fmt::format("ui_path_{}", index))->SetActive(isUsed);
}

void BaodianLevels::OnMoveRight() {
    // The cap keeps the index inside kMoveDis: 13 levels give 3 and so -525, while ten or fewer
    // give 0.
    const int beyondView = std::min(int(levels.size()), maxLevelCount) - kLevelsInView;
    MoveTo(beyondView > 0 ? kMoveDis[beyondView - 1] : 0);
}

void BaodianLevels::MoveTo(float x) {
    Sequence("move")->Append(Tweens::SlideX(GetUIComponent<RectTransform>(kContent), x, 0.2f));
}

}  // namespace Halmora
