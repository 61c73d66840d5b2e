/*
 * Turns the messages of the update flow into what the player sees at launch, and hands the
 * player's answers back to FsmManager as operations. Initialize picks a layout, loads the texts
 * and subscribes to the messages, whose handlers then set the tip, the bar and the progress label
 * or open a box. A failure box carries the operation that its button sends, while found files are
 * answered at once without asking. The new-app window is built by a routine and kept in
 * _updateObj, so later calls only show it again. SetUI has to run before a message is handled,
 * because the handlers use the widgets it finds.
 */
#include "fishing/shell/boot/resource_window.h"

#include "fishing/shell/bi.h"
#include "fishing/shell/boot/fsm_manager.h"
#include "fishing/shell/boot/resource_window_helper.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/game.h"
#include "framework/core/extensions.h"
#include "platform/core/lasting.h"
#include "platform/host/host.h"
#include "platform/http/url.h"
#include "platform/packages/packages.h"
#include "platform/packages/resources.h"
#include "platform/render/screen.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"

namespace Fish {

using namespace Platform;
using namespace ResourceEventMessageDefine;
using enum EResourceOperation;
using VelKit::TransformExtension::BFSearch;
using Lang = ResourceWindowHelper;

constexpr char kLegalNotice[] = "本游戏适合18周岁及以上用户　示例内容，仅供演示";
constexpr char kNewAppWindow[] = "Assets/GameRes/UIPanel/Template/update/update_main";

void ResMessageBoxMgr::ShowMessageBox(const std::string& content, const Ref<SceneObject>& parent, Callback onClickTry) {
    const Ref<SceneObject> box = Instantiate(Resources::Load<SceneObject>("bootMessageBox"), parent);
    box->Get("Frame/Info")->GetComponent<Label>()->SetText(content);

    const Ref<SceneObject> button = box->Get("Frame/Button");
    if (!onClickTry) return button->SetActive(false);
    // The callback runs before the box is destroyed, so a box that it opens, as the one for low
    // storage does, is there before this one goes.
    button->GetComponent<Button>()->clicked += [box, onClickTry] {
        onClickTry();
        Destroy(box);
    };
}

template <>
void ResourceWindow::OnHandleEvent(const StatesChange& message) {
    const std::string name = NameOf(message.CurrentStates);
    Log::Info("Update state change：{}", name);
    BI::Inst().ReportBi("boot_state_info", {"proj_param01", name});
    ShowState(message.CurrentStates);
}

template <>
void ResourceWindow::OnHandleEvent(const ManifestUpdateSteps& message) {
    BI::Inst().ReportBi(BIEvents::CDN_DOWNLOAD_MANIFEST_STEPS, {"proj_param01", Format("steps{0}", message.Steps)});
    _bootTips->SetText(Lang::GetLang("ManifestUpdateSteps", message.Steps));
}

template <>
void ResourceWindow::OnHandleEvent(const FoundNewApp& message) {
    Log::Info(Format("发现了新的APP：{0} URL：{1}", message.ForceInstall, UrlForLog(message.InstallURL)));
    // Both fields are set before the routine starts: it reads _froceUpdate when it builds the
    // window, and OnClickUpdate reads _installURL later.
    _froceUpdate = message.ForceInstall;
    _installURL = message.InstallURL;
    StartRoutine(ShowForceUpdateWindow(false));
}

template <>
void ResourceWindow::OnHandleEvent(const FoundUpdateFiles&) {
    // The download begins without a question to the player. This call happens inside the flow's
    // own send, so the flow may already be in another state when that send returns.
    FsmManager::Instance()->HandleOperation(BeginDownloadWebFiles);
}

template <>
void ResourceWindow::OnHandleEvent(const DownloadProgress& message) {
    ShowDownload(message.TotalDownloadSizeBytes, message.CurrentDownloadSizeBytes);
}

template <>
void ResourceWindow::OnHandleEvent(const ClearCacheProgress& message) {
    _bootTips->SetText(Lang::GetLang("StartGame") + Format(" ({0}%)", message.Progress));
}

template <>
void ResourceWindow::OnHandleEvent(const ResourceInitFailed&) {
    OfferRetry("ResourceInitFailed", TryInitResource);
}

template <>
void ResourceWindow::OnHandleEvent(const ManifestUpdateFailed&) {
    Log::Warning("请求游戏资源清单失败，请检查网络状态");
    OfferRetry("ManifestUpdateFailed", TryUpdateManifest);
}

template <>
void ResourceWindow::OnHandleEvent(const WebFileDownloadFailed& message) {
    Log::Warning("文件下载失败 : {}", message.Name);
    OfferRetry("WebFileDownloadFailed", TryDownloadWebFiles);
}

/// There is no way past this box: its button brings it back.
template <>
void ResourceWindow::OnHandleEvent(const LowStorageSpace&) {
    ResMessageBoxMgr::ShowMessageBox(Lang::GetLang("LowStorageSpace"), Node(),
                                     [self = Ref(this)] { self->OnHandleEvent(LowStorageSpace{}); });
}

template <>
void ResourceWindow::OnHandleEvent(const FoundDiffFiles&) {
    FsmManager::Instance()->HandleOperation(BeginDownloadDiffFiles);
}

template <>
void ResourceWindow::OnHandleEvent(const ParseDiffDataFailed&) {
    // Unlike the other three failures of a differential update, this one does not repeat its own
    // step but asks for the ordinary download of web files.
    OfferRetry("ParseDiffDataFailed", TryDownloadWebFiles);
}

template <>
void ResourceWindow::OnHandleEvent(const QueryDiffDataFailed&) {
    OfferRetry("QueryDiffDataFailed", TryQueryDiffData);
}

template <>
void ResourceWindow::OnHandleEvent(const DiffConfigDownloadFailed&) {
    OfferRetry("DiffConfigDownloadFailed", TryDownloadDiffConfigFile);
}

template <>
void ResourceWindow::OnHandleEvent(const DiffZipDownloadFailed&) {
    OfferRetry("DiffZipDownloadFailed", TryDownloadDiffZipFile);
}

template <>
void ResourceWindow::OnHandleEvent(const DiffDownloadProgress& message) {
    ShowDownload(message.TotalDownloadBytes, static_cast<int64_t>(message.CurrentDownloadBytes));
}

template <>
void ResourceWindow::OnHandleEvent(const MergeProgress& message) {
    _bootSlider->SetValue(message.Progress);
    ShowPercent("MergeFiles", message.Progress);
}

template <>
void ResourceWindow::OnHandleEvent(const ImportProgress& message) {
    // Without this check a total of 0 would be divided by. The text then shows 0.0%, and the bar
    // stays where it was.
    if (message.TotalCount < 1) return ShowPercent("ImportFiles", 0);
    // The casts keep the fraction: 3 of 8 gives 0.375, shown as 37.5%, where integer division
    // would give 0.
    const float fraction = static_cast<float>(message.CurrentCount) / static_cast<float>(message.TotalCount);
    _bootSlider->SetValue(fraction);
    ShowPercent("ImportFiles", fraction);
}

// The fold adds one listener for each type in the list. The cast relies on a listener getting only
// the message type it was added for. A type without its own OnHandleEvent specialization fails to
// link, as the general template has no body.
template <class... Fields>
void ResourceWindow::Listen() {
    (_eventGroup.AddListener<BootMessage<Fields>>([self = Ref(this)](const EventMessage& message) {
        self->OnHandleEvent<Fields>(static_cast<const BootMessage<Fields>&>(message));
    }),
     ...);
}

Ref<ResourceWindow>& ResourceWindow::Instance() {
    static Lasting<Ref<ResourceWindow>> window;
    return *window;
}

void ResourceWindow::OnEnable() {
    EventCenter::Listen(Events::EVT_CANVAS_CHANGE, {this, &ResourceWindow::OnCanvasChange});
}

void ResourceWindow::OnDisable() {
    EventCenter::Ignore(Events::EVT_CANVAS_CHANGE, {this, &ResourceWindow::OnCanvasChange});
}

void ResourceWindow::OnDestroy() {
    _eventGroup.RemoveAllListeners();
    // A newer window may have put itself here in OnCreate. Clearing without the comparison would
    // lose that one when the older window goes.
    if (Instance() == this) Instance() = nullptr;
}

void ResourceWindow::Initialize() {
    // This comes first because the next line already reads _bootInfoRoot.
    SetUI();
    if (const Ref<SceneObject> footer = _bootInfoRoot->Find("isbn/line3"))
        footer->GetComponent<Label>()->SetText(kLegalNotice);
    Lang::InitLang();

    // Makes a second Initialize harmless: otherwise each message would be handled twice, with two
    // boxes for one failure.
    _eventGroup.RemoveAllListeners();
    Listen<StatesChange, ManifestUpdateSteps, FoundNewApp, FoundUpdateFiles, DownloadProgress, ClearCacheProgress,
           ResourceInitFailed, ManifestUpdateFailed, WebFileDownloadFailed, LowStorageSpace, FoundDiffFiles,
           ParseDiffDataFailed, QueryDiffDataFailed, DiffConfigDownloadFailed, DiffZipDownloadFailed,
           DiffDownloadProgress, MergeProgress, ImportProgress>();
}

void ResourceWindow::SetUI() {
    // The comparison is strict, so a square screen takes the portrait layout: 1136 by 640 gives
    // "bootLoading", 800 by 800 gives "bootLoadingPortrait".
    const Ref<SceneObject> layout =
        BFSearch(Node(), Screen::Width() > Screen::Height() ? "bootLoading" : "bootLoadingPortrait");
    layout->SetActive(true);

    _bootInfoRoot = layout->Get("bootInfo");
    _bootTips = _bootInfoRoot->Get("tips")->GetComponent<Label>();
    _bootSliderRoot = layout->Get("bootSlider");
    _bootSlider = _bootSliderRoot->GetComponent<Slider>();
    _progress = _bootSliderRoot->Get("progress")->GetComponent<Label>();
    _giftObj = BFSearch(Node(), "gift_node");

    _bootSliderRoot->SetActive(false);
    _bootTips->SetText("");
    _progress->SetText("");
    _giftObj->SetActive(false);
}

void ResourceWindow::OnCanvasChange(Args) {
    // Has to be read before SetUI, which points _bootSliderRoot at the new layout's bar and hides
    // it. The null check covers a canvas change that comes before Initialize, since listening for
    // it starts in OnEnable.
    const bool showsBar = _bootSliderRoot && _bootSliderRoot->IsActiveSelf();
    SetUI();
    _bootSliderRoot->SetActive(showsBar);
}

void ResourceWindow::ShowState(EResourceStates state) {
    using State = EResourceStates;
    // The check takes ApplicationInit and MergeDone as the two ends of the enum, so a state added
    // after MergeDone is logged as an error and not shown until this line changes.
    if (state < State::ApplicationInit || state > State::MergeDone) return Log::Error(NameOf(state));
    _bootTips->SetText(Lang::GetLang(NameOf(state)));

    switch (state) {
        case State::MergeFiles:
        // Merging and importing show the gift and then, by falling through, the emptied bar as
        // well. MergeDone hides only the bar; the gift stays until SetUI runs again.
        case State::ImportFiles: _giftObj->SetActive(true); [[fallthrough]];
        case State::DownloadWebFiles:
        case State::DownloadDiffConfig:
        case State::DownloadDiffZip: _bootSliderRoot->SetActive(true); return _bootSlider->SetValue(0);
        case State::MergeDone: return _bootSliderRoot->SetActive(false);
        default: return;
    }
}

void ResourceWindow::ShowDownload(int64_t totalBytes, int64_t currentBytes) {
    constexpr int64_t kMegabyte = 1 << 20;
    // A total of 0 gives an empty bar instead of a division by zero.
    _bootSlider->SetValue(totalBytes > 0 ? static_cast<float>(currentBytes) / static_cast<float>(totalBytes) : 0);
    // Rounds up to whole megabytes, so a small download is not announced as 0: 1 byte gives 1,
    // 1048576 bytes give 1, and 1048577 give 2.
    _bootTips->SetText(Lang::GetLang("DownloadProgress", (totalBytes + kMegabyte - 1) / kMegabyte));
    _progress->SetText(Format("{0}/{1}", currentBytes, totalBytes));
}

void ResourceWindow::ShowPercent(const std::string& textKey, float fraction) {
    _bootTips->SetText(Lang::GetLang(textKey) + Format(" ({0:f1}%)", fraction * 100));
    // Removes the byte counts that ShowDownload may have left beside the bar.
    _progress->SetText("");
}

void ResourceWindow::OfferRetry(const std::string& textKey, EResourceOperation operation) {
    ResMessageBoxMgr::ShowMessageBox(Lang::GetLang(textKey), Node(),
                                     [operation] { FsmManager::Instance()->HandleOperation(operation); });
}

Routine ResourceWindow::ShowForceUpdateWindow(bool delayShow) {
    if (delayShow) co_await Seconds(0.5);
    // A failed load goes round again, with no limit on the attempts, so the routine gets past this
    // loop only once a window exists.
    while (!_updateObj) {
        const Ref<AssetHandle> load = Packages::Find(Game::FishPackageName)->LoadAssetAsync<SceneObject>(kNewAppWindow);
        co_await load;
        // Another run of this routine may have built the window during the wait. Without the
        // second look at _updateObj there would be two of them.
        if (_updateObj || !load->Succeeded()) continue;

        _updateObj = Instantiate(load->AssetAs<SceneObject>(), Node());
        BFSearch<Button>(_updateObj, "jump")->clicked += {this, &ResourceWindow::OnClickUpdate};
        const Ref<Button> close = BFSearch<Button>(_updateObj, "close");
        close->clicked += {this, &ResourceWindow::OnClickClose};
        close->Node()->SetActive(!_froceUpdate);
        // Reported once, when the window is built; showing it again after a click on "jump" does
        // not count.
        BI::Inst().ReportBi(BIEvents::FIND_NEW_APP_SHOW);
    }
    _updateObj->SetActive(true);
}

void ResourceWindow::OnClickUpdate() {
    BI::Inst().ReportBi(BIEvents::FIND_NEW_APP_UPDATE);
    // Brings the window back after half a second, so a player who returns without installing meets
    // it again. The delay matters: an immediate show would be undone by the SetActive(false)
    // below.
    StartRoutine(ShowForceUpdateWindow(true));
    Platform::Host::OpenUrl(_installURL);
    _updateObj->SetActive(false);
}

void ResourceWindow::OnClickClose() {
    BI::Inst().ReportBi(BIEvents::FIND_NEW_APP_CLOSE);
    FsmManager::Instance()->HandleOperation(TryQueryDiffData);
    _updateObj->SetActive(false);
}

}  // namespace Fish
