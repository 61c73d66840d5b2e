#include "boot/update/mj_loading_window.h"

#include "boot/script/common_interface_to_lua.h"
#include "boot/update/apk_up_controller.h"
#include "boot/update/mj_up_manager.h"
#include "framework/core/util.h"
#include "framework/events/notification.h"
#include "net/config/mj_configs.h"
#include "net/native/ga_manager.h"
#include "platform/core/text.h"
#include "platform/packages/resources.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr char kInstallerExtension[] = ".apk";

/// By `MJEResourceStates`.
constexpr const char* kStatusTexts[] = {
    "正在同步服务器...", "初始化资源系统...",   "正在同步游戏清单...",
    "正在检测新版本...", "准备同步游戏内容...", "正在同步游戏内容...",
};

void SetClick(const Ref<SceneObject>& button, Callback action) {
    Chain<>& clicked = button->GetComponent<Button>()->clicked;
    clicked.Clear();
    clicked += std::move(action);
}

/// The button closes its prompt before the action runs, since that may open it again.
void SetAnswer(const Ref<SceneObject>& prompt, const Ref<SceneObject>& button, Callback action) {
    SetClick(button, [prompt, action] {
        prompt->SetActive(false);
        if (action) action();
    });
}

void Steer(MJEResourceOperation operation) { MJUpManager::Instance()->HandleOperation(operation); }

int64_t MegabytesRoundedUp(int64_t bytes) { return (bytes + (1 << 20) - 1) >> 20; }

}  // namespace

void MJLoadingWindow::Initialize() {
    const auto look = Resources::Load<SceneObject>("LoadingUI");
    if (!look) throw NullError("The built-in template \"LoadingUI\" is missing");
    Close();
    window = Instantiate(look, Scene::Find("UIRoot/UICamera1"));
    FindNodes();

    mProRootNode->SetActive(false);
    mProdes1->SetText("");
    mBtnOk->SetActive(true);
    SetClick(mBtnOk, {this, &MJLoadingWindow::OfferRepair});
    mBtnService->SetActive(MjConfigs::Get().isShowCustomerService);
    SetClick(mBtnService, [] { Util::OpenCustomerService("0", "The user who has the problem loading", "unknown"); });
    ListenToFlow();
}

void MJLoadingWindow::Close() {
    Notification::RemoveAll(this);
    if (window) window->SetActive(false);
    Destroy(std::exchange(window, nullptr));
}

void MJLoadingWindow::OnDestroy() {
    Notification::RemoveAll(this);
    ComponentSingleton::OnDestroy();
}

void MJLoadingWindow::FindNodes() {
    mPopWindow = window->Get("Canvas/PopWindow");
    mPopText = mPopWindow->Get("bg/Image/Text")->GetComponent<Label>();
    mPopWindowBtn1 = mPopWindow->Get("ui_node_btns/ui_btn_1");
    mPopWindowBtn2 = mPopWindow->Get("ui_node_btns/ui_btn_2");
    mProRootNode = window->Get("Canvas/down/ProRootNode");
    mProNode = mProRootNode->Get("mProNode");
    mProdes1 = window->Get("Canvas/down/mProdes1")->GetComponent<Label>();
    uPPopWindow = window->Get("Canvas/UpPopWindow");
    mUpPopWindowBtn1 = uPPopWindow->Get("ui_node_btns/ui_btn_1");
    mUpPopWindowBtn2 = uPPopWindow->Get("ui_node_btns/ui_btn_2");
    mBtnOk = window->Get("Canvas/btn_ok");
    mBtnService = window->Get("Canvas/ui_btn_service");
}

void MJLoadingWindow::ListenToFlow() {
    using Self = MJLoadingWindow;
    const auto listen = [this](const char* event, void (Self::*handler)(Args)) {
        Notification::Listen(event, {this, handler}, this);
    };
    listen(FlowEvents::kStatesChange, &Self::OnHandleEvent);
    listen(FlowEvents::kManifestUpdateFailed, &Self::OnHandleManifestUpdateFailedEvent);
    listen(FlowEvents::kFoundUpdateFiles, &Self::OnHandleFoundUpdateFilesEvent);
    listen(FlowEvents::kDownloadProgress, &Self::OnHandleDownloadProgressEvent);
    listen(FlowEvents::kWebFileDownloadFailed, &Self::OnHandleWebFileDownloadFailedEvent);
    listen(FlowEvents::kLowStorageSpace, &Self::OnHandleLowStorageSpaceEvent);
    listen(FlowEvents::kFoundNewApp, &Self::OnHandleFoundNewAppEvent);
}

void MJLoadingWindow::OnHandleEvent(Args args) {
    const auto state = args[0].As<MJEResourceStates>();
    if (state == MJEResourceStates::DownloadWebFiles) mProRootNode->SetActive(true);
    if (state == MJEResourceStates::ClearUnusedFiles) WithdrawRepair();
    if (const auto index = static_cast<size_t>(state); index < std::size(kStatusTexts))
        mProdes1->SetText(kStatusTexts[index]);
}

void MJLoadingWindow::OnHandleFoundUpdateFilesEvent(Args) { Steer(MJEResourceOperation::BeginDownloadWebFiles); }

void MJLoadingWindow::OnHandleDownloadProgressEvent(Args args) {
    const auto done = args[0].As<int64_t>();
    const auto total = args[1].As<int64_t>();
    const float fraction = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1;
    SetBarWidth(fraction * RectTransform::Of(mProRootNode)->Size().x);
    mProdes1->SetText(
        fmt::format("正在为您下载资源包 ({}MB/{}MB)", MegabytesRoundedUp(done), MegabytesRoundedUp(total)));
}

void MJLoadingWindow::OnHandleManifestUpdateFailedEvent(Args) {
    OpenMessageBox2("网络异常 ! 请求游戏资源清单失败，请检查网络后重试。");
}

void MJLoadingWindow::OnHandleWebFileDownloadFailedEvent(Args) {
    OpenMessageBox("网络异常 ! 游戏内容下载失败，请检查网络后重试。");
}

void MJLoadingWindow::OnHandleLowStorageSpaceEvent(Args) {
    OpenMessageBox("存储空间不足 ! 您的本地存储空间不足，为保证您的游戏体验，请清理后再进行游戏。");
}

void MJLoadingWindow::OnHandleFoundNewAppEvent(Args args) {
    _installURL = args[0].Is<std::string>() ? args[0].As<std::string>() : "";
    OnShowMessageBoxUp(
        {this, &MJLoadingWindow::GetNewApp}, [] { Steer(MJEResourceOperation::TryDownloadWebFiles); },
        MJUpManager::Instance()->IsSkep);
    if (Contains(_installURL, kInstallerExtension)) ApkUpController::CheckApkDnComplete2();
}

void MJLoadingWindow::GetNewApp() {
    if (Contains(_installURL, kInstallerExtension)) {
        ApkUpController::StartDown2(_installURL);
    } else {
        CommonInterfaceToLua::JumpStore(_installURL);
    }
}

void MJLoadingWindow::OnShowMessageBox(const std::string& text, Callback confirm, Callback cancel) {
    mPopText->SetText(text);
    Util::ShowUI(mPopWindow);
    mPopWindowBtn1->SetActive(static_cast<bool>(cancel));
    mPopWindowBtn2->SetActive(true);
    SetAnswer(mPopWindow, mPopWindowBtn1, std::move(cancel));
    SetAnswer(mPopWindow, mPopWindowBtn2, std::move(confirm));
}

void MJLoadingWindow::OnShowMessageBoxUp(Callback update, Callback skip, int32_t mandatory) {
    GaManager::SendTecLog(GaEvent::BILOG_EVENT_MAIN_LOADING_FORCE, "Show");
    mUpPopWindowBtn1->SetActive(mandatory == 0);
    Util::ShowUI(uPPopWindow);
    SetAnswer(uPPopWindow, mUpPopWindowBtn1, std::move(skip));
    SetClick(mUpPopWindowBtn2, [update] {
        if (!update) return;
        GaManager::SendTecLog(GaEvent::BILOG_EVENT_MAIN_LOADING_FORCE, "Click");
        update();
    });
}

void MJLoadingWindow::OfferRetry(const std::string& text, MJEResourceOperation retry) {
    MJUpManager::Instance()->AutoDownloader = nullptr;
    OnShowMessageBox(text, [self = Ref(this), retry] {
        self->HideProgress();
        Steer(retry);
    });
}

void MJLoadingWindow::OfferRepair() {
    if (const auto downloader = MJUpManager::Instance()->AutoDownloader) downloader->Pause();
    OnShowMessageBox("尝试修复可能需要下载少量资源, 点击下方按钮继续", {this, &MJLoadingWindow::ConfirmRepair},
                     {this, &MJLoadingWindow::CancelRepair});
}

void MJLoadingWindow::ConfirmRepair() {
    if (const auto downloader = std::exchange(MJUpManager::Instance()->AutoDownloader, nullptr)) downloader->Cancel();
    MJUpManager::HallPackage()->ClearAllCacheFilesAsync();
    HideProgress();
    RetrySoon();
}

void MJLoadingWindow::CancelRepair() {
    if (const auto downloader = MJUpManager::Instance()->AutoDownloader) return downloader->Resume();
    RetrySoon();
}

// The scripts are about to start, and a repair from here on would run a second pass beside them.
void MJLoadingWindow::WithdrawRepair() {
    CancelCalls();
    for (const Ref<SceneObject>& way : {mBtnOk, mPopWindow, uPPopWindow}) way->SetActive(false);
}

void MJLoadingWindow::RetrySoon() { CallAfter(0.03f, {this, &MJLoadingWindow::TryDownloadWebFiles}); }

void MJLoadingWindow::TryDownloadWebFiles() { Steer(MJEResourceOperation::TryUpdateManifest); }

void MJLoadingWindow::SetBarWidth(float width) { RectTransform::Of(mProNode)->SetSizeDelta({width, 4}); }

void MJLoadingWindow::HideProgress() {
    mProRootNode->SetActive(false);
    SetBarWidth(0);
}

}  // namespace Halmora
