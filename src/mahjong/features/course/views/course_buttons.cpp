/*
 * Draws the chapter and level buttons and decides what a click does. Init fills in a button's data
 * and ends in RefUI, which works out the lock, picks the style and asks for the marks of the
 * current place. RefUI runs again after an answer or new purchase information, so the look follows
 * BaodianModule. A click on an open button raises the event that BaodianView turns into a panel,
 * and on a locked one it leads to the purchase offer.
 */
#include "mahjong/features/course/views/course_buttons.h"

#include "framework/core/timer.h"
#include "framework/core/util.h"
#include "mahjong/features/course/baodian_module.h"
#include "mahjong/features/course/course_names.h"
#include "mahjong/hall/core/common_tools.h"
#include "platform/core/color_text.h"
#include "platform/core/numbers.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

/// Says what the purchase brings, and starts it once there has been time to read that.
void OfferPurchase() {
    constexpr float kReadingSeconds = 1;
    // Further clicks during the reading time are ignored, so they do not queue up more purchase
    // requests.
    if (BaodianModule::BuyInterval > 0) return;
    BaodianModule::BuyInterval = kReadingSeconds;
    CommonTools::ShowTips("解锁成功后，获得2980万金币和2980个钻石，并激活宝典所有关卡！");
    Timer::DelayCallBack(kReadingSeconds, [] {
        // The window counts the same second down, and may be a frame behind.
        BaodianModule::BuyInterval = 0;
        Notification::Trigger(ModuleEvent::OnBuyBaodian);
    });
}

}  // namespace

void CourseButton::OnCreate() {
    CourseWindow::OnCreate();
    GetComponent<Button>()->clicked += {this, &CourseButton::OnBtnClick};
    Listen(ModuleEvent::AnswerItemClick, &CourseButton::OnChange);
    Listen(ModuleEvent::RefBaodianInfo, &CourseButton::OnChange);
}

void CourseButton::OnEnable() {
    CourseWindow::OnEnable();
    RefUI();
}

void CourseButton::OnBtnClick() { _isLocked ? OfferPurchase() : Open(); }

void CourseButton::RefUI() {
    GetComponent<Image>()->SetSprite(At(BtnBgs, BtnType));
    _isLocked = !IsFree() && !BaodianModule::IsPayed;
    ShowLock(_isLocked);
}

void CourseButton::RefMark(const std::string& holderName, const std::string& windowName) {
    const Ref<SceneObject> holder = Item(holderName);
    if (BaodianModule::CurSection <= 0 || !IsCurrent()) return EmptyHolder(holder);
    if (holder->ChildCount() > 0) return Util::UpdateClip(holder->Child(0));

    OpenInto(holder, windowName, [self = Ref(this), holder](const Ref<UIBase>& mark) {
        // The button may have lost its place during the load, or a second RefUI may have requested
        // the mark again. Of two that arrive, the first finds 1 child and stays, and the second
        // finds 2 and is destroyed.
        const bool isStillWanted = self->IsCurrent() && holder->ChildCount() == 1;
        isStillWanted ? Util::UpdateClip(mark->Node()) : DestroyNow(mark->Node());
    });
}

void BaodianSectionBtn::Init(const SectionModel& chapter) {
    // Set before RefUI, which uses it to index BtnBgs and the two colour lists.
    BtnType = chapter.BtnType;
    Id = chapter.Id;
    BtnTitle = fmt::format("第{0}章", Id);
    BtnSubTitle = chapter.Name;
    RefUI();
}

void BaodianSectionBtn::RefUI() {
    CourseButton::RefUI();
    Write("ui_title", BtnTitle, TitleColors);
    Write("ui_sub_title", BtnSubTitle, SubTitleColors);
    RefMark("ui_effect_bg", UINameConst::BaodianSectionEffect);
    RefMark("ui_effect_tag", UINameConst::BaodianSectionTag);
}

void BaodianSectionBtn::Write(const std::string& nodeName, const std::string& text,
                              const std::vector<std::string>& colors) {
    SetText(nodeName, text);
    // A text that is not a colour leaves the label's colour as it is.
    if (const auto color = TryParseColor(At(colors, BtnType))) GetUIComponent<Label>(nodeName)->SetColor(*color);
}

bool BaodianSectionBtn::IsCurrent() const { return Id == BaodianModule::CurSection; }

void BaodianSectionBtn::Open() { Notification::Trigger(ModuleEvent::SectionBtnClick, {Id}); }

void BaodianLevelBtn::Init(const LevelModel& level) {
    BtnTitle = level.Title;
    Id = level.Level;
    _sectionId = level.Chapter;
    RefUI();
}

void BaodianLevelBtn::RefUI() {
    CourseButton::RefUI();
    SetText("ui_title", BtnTitle);
    SetText("ui_num", ToText(BtnNum));
    RefMark("ui_effect", UINameConst::BaodianLevelEffect);
}

// The chapter is not considered here. From chapter 2 on, the chapter's own button is locked until
// payment.
bool BaodianLevelBtn::IsFree() const { return BtnNum <= BaodianModule::FreeLevelCount; }

bool BaodianLevelBtn::IsCurrent() const {
    // Positions repeat from chapter to chapter, so both parts must match: position 2 of chapter 1
    // is not current while the player is at position 2 of chapter 3.
    return _sectionId == BaodianModule::CurSection && BtnNum == BaodianModule::CurLevel;
}

void BaodianLevelBtn::ShowLock(bool isLocked) {
    const float shade = isLocked ? 0.78f : 1;
    GetComponent<Image>()->SetColor({shade, shade, shade, 1});
    isLocked ? ShowNode("ui_lock") : HideNode("ui_lock");
}

// OnLevelChange reads these by index as id, position and chapter, so their order must stay.
void BaodianLevelBtn::Open() { Notification::Trigger(ModuleEvent::LevelBtnClick, {Id, BtnNum, _sectionId}); }

}  // namespace Halmora
