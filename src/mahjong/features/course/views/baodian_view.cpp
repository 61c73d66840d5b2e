/*
 * Steers the course window between its chapters, its levels and the two kinds of playing panel.
 * Button events arrive here and lead through WithPanel, which opens a panel on first need, to
 * MakeCurrent, which hides the former panel and shows the new one. Download events put up a cover
 * and hide the current panel until the download completes. BaodianModule's payment state helps
 * decide whether the buy button is shown.
 */
#include "mahjong/features/course/views/baodian_view.h"

#include "framework/core/logging.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/features/course/baodian_config_manager.h"
#include "mahjong/features/course/baodian_interface.h"
#include "mahjong/features/course/baodian_module.h"
#include "mahjong/features/course/baodian_protcol.h"
#include "mahjong/hall/store/pay_manager.h"
#include "mahjong/hall/util/mj_utils.h"
#include "platform/core/clock.h"
#include "platform/core/numbers.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kCover[] = "ui_loadview";

}  // namespace

void BaodianView::OnCreate() {
    CourseWindow::OnCreate();
    BaodianProtcol::GetInfo();
    Listen(ModuleEvent::SectionBtnClick, &BaodianView::OnSectionChange);
    Listen(ModuleEvent::LevelBtnClick, &BaodianView::OnLevelChange);
    Listen(ModuleEvent::RefBaodianInfo, &BaodianView::OnInfo);
    Listen(ModuleEvent::OnBuyBaodian, &BaodianView::OnBuyBaodian);
    Listen(ModuleEvent::OnAudioDownloadStart, &BaodianView::OnAudioDownloadStart);
    Listen(ModuleEvent::OnAudioDownloadProgress, &BaodianView::OnAudioDownloadProgress);
    Listen(ModuleEvent::OnAudioDownloadComplete, &BaodianView::OnAudioDownloadComplete);
    MJUtils::Instance()->AddCloseButtonListener(Item(btnCloseKey), {this, &BaodianView::OnCloseBtnClick});
    MJUtils::Instance()->AddButtonListener(Item(btnBuyKey), {this, &BaodianView::OnBuyClick});
    Item(kCover)->SetActive(BaodianModule::Downloading());
    RefBuyBtnState();
    BaodianConfigManager::Init();
}

void BaodianView::OnEnable() {
    CourseWindow::OnEnable();
    // Runs at each enabling, so that a purchase made since the last one is noticed and the first
    // paid pack is fetched.
    StartRoutine(Enter());
}

Routine BaodianView::Enter() {
    // The window is not in its place before the next frame.
    co_await NextFrame();
    co_await Until(&BaodianConfigManager::IsLoaded);
    // Empty on the first opening. Later ones keep the panel that was current when the window was
    // hidden.
    if (!_curPanel) {
        WithPanel(&BaodianView::_sections, UINameConst::BaodianSections,
                  [self = Ref(this)] { self->MakeCurrent(self->_sections); });
    }
    if (!BaodianModule::IsPayed) co_return;

    const int32_t firstPaid = BaodianModule::FirstFreeLevel().Level;
    VAZizev::Log("first audio pack: {0}{1}/", BaodianModule::LocalAudioFilePath(), firstPaid);
    if (!BaodianModule::HasPack(firstPaid)) BaodianModule::FirstDownloadAudio();
}

void BaodianView::OnUpdate() {
    if (BaodianModule::BuyInterval >= 0) BaodianModule::BuyInterval -= Clock::DeltaTime();
}

template <class Panel>
void BaodianView::WithPanel(Ref<Panel> BaodianView::*panel, const std::string& name, Callback show) {
    if (this->*panel) return show();
    // insert_or_assign gives true for a new entry. False means that a load is already under way,
    // and replacing its action is enough: with chapters 1 and 2 clicked in quick succession, one
    // panel opens and shows chapter 2.
    if (!awaited.insert_or_assign(name, std::move(show)).second) return;
    OpenInto(Node(), name, [self = Ref(this), panel, name](const Ref<UIBase>& loaded) {
        (*self).*panel = loaded.As<Panel>();
        self->awaited.extract(name).mapped()();
    });
}

void BaodianView::MakeCurrent(const Ref<CourseWindow>& panel) {
    if (_curPanel) _curPanel->Hide();
    _curPanel = panel;
    // During a download the panel becomes current but stays hidden, and OnAudioDownloadComplete
    // shows it later.
    BaodianModule::Downloading() ? panel->Hide() : panel->Show();
    RefBuyBtnState();
}

void BaodianView::OnSectionChange(Args args) {
    BaodianInterface::SendBaoDianGaLog("section", "click", "BaoDian", "active");
    ShowLevelPanel(args[0].As<int32_t>());
}

void BaodianView::OnLevelChange(Args args) {
    const auto levelId = args[0].As<int32_t>(), position = args[1].As<int32_t>(), chapter = args[2].As<int32_t>();
    // Demonstrations are the first levels of chapter 1. Were FreeLevelCount 3, position 3 of
    // chapter 1 would be one, while position 4, or position 3 of chapter 2, would be a quiz.
    const bool isDemonstration = chapter == 1 && position <= BaodianModule::FreeLevelCount;
    BaodianInterface::SendBaoDianGaLog("level", "click", "BaoDian", "active", ToText(chapter), ToText(position),
                                       isDemonstration ? "free" : "");
    isDemonstration ? ShowSpecialTilePanel(position) : ShowTilePanel(levelId, position);
}

void BaodianView::ShowLevelPanel(int32_t chapter) {
    WithPanel(&BaodianView::_levels, UINameConst::BaodianLevels, [self = Ref(this), chapter] {
        self->_levels->Init(chapter);
        self->MakeCurrent(self->_levels);
    });
}

void BaodianView::ShowTilePanel(int32_t levelId, int32_t position) {
    WithPanel(&BaodianView::_tiles, UINameConst::BaodianTiles, [self = Ref(this), levelId, position] {
        // Made current first, so that a download start raised during Init hides this panel and not
        // the one before.
        self->MakeCurrent(self->_tiles);
        self->_tiles->Init(levelId, position);
    });
}

void BaodianView::ShowSpecialTilePanel(int32_t position) {
    WithPanel(&BaodianView::_specialLevels, UINameConst::BaodianTilesSpecial, [self = Ref(this), position] {
        self->MakeCurrent(self->_specialLevels);
        self->_specialLevels->Init(position);
    });
}

void BaodianView::OnCloseBtnClick() {
    if (BaodianModule::Downloading()) return;
    if (const auto playing = _curPanel.As<PlayPanel>()) {
        // Hiding the panel brings the hall's music back, so the narration is stopped first and the
        // two do not overlap.
        playing->StopNarration();
        MakeCurrent(_levels);
    } else if (_curPanel.As<BaodianLevels>()) {
        MakeCurrent(_sections);
    } else {
        UIManager::CloseUI(UINameConst::BaodianView, false);
    }
}

void BaodianView::RefBuyBtnState() {
    Item(btnBuyKey)->Get("Text")->GetComponent<Label>()->SetText(BaodianModule::ProPrice + "元解锁");
    Item(btnBuyKey)->SetActive(!BaodianModule::IsPayed && _curPanel && !_curPanel.As<PlayPanel>());
}

void BaodianView::OnBtnBuyClick(const std::string& stats) {
    // OfferPurchase holds this above 0 while its tip is being read, and sets it to 0 just before
    // it raises OnBuyBaodian, so that its own request passes.
    if (BaodianModule::BuyInterval > 0) return;
    BaodianInterface::SendBaoDianGaLog("buyBaoDian", "click", "BaoDian", stats);
    const auto product = std::make_shared<RecShopItemBaseData>();
    product->id = BaodianModule::ProId;
    product->name = BaodianModule::ProName;
    product->price = BaodianModule::ProPrice;
    product->buy_type = BaodianModule::ProBuyType;
    PayManager::Instance()->Charge(product);
    BaodianModule::ClickBuy = true;
}

void BaodianView::OnAudioDownloadStart(Args) {
    ShowNode(kCover);
    if (_curPanel) _curPanel->Hide();
}

void BaodianView::OnAudioDownloadComplete(Args) {
    HideNode(kCover);
    if (_curPanel) _curPanel->Show();
}

void BaodianView::DropReferences() {
    // Each waiting action holds a Ref to this window, and the window owns the map, so clearing it
    // breaks that circle.
    awaited.clear();
    CourseWindow::DropReferences();
}

}  // namespace Halmora
