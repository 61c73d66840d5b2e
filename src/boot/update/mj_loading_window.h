#pragma once

#include <string>

#include "boot/update/flow_events.h"
#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"
#include "platform/ui/label.h"

namespace Halmora {

/// The screen of the update flow: a status line, a progress bar, and prompts whose buttons steer the flow. It is built
/// from the built-in template "LoadingUI", without the window manager, so that it works before any download.
class MJLoadingWindow : public VelKit::ComponentSingleton<MJLoadingWindow> {
public:
    /// Builds the window below "UIRoot/UICamera1", in place of any earlier one. Throws when the template is missing.
    void Initialize();
    /// The window goes with its scene. Whoever shows the next screen without changing the scene calls this.
    void Close();

    /// The cancel button is shown only when it has an action.
    void OnShowMessageBox(const std::string& text, Callback confirm, Callback cancel = {});
    /// Failure prompts. The first leads back to the download check, the second to the manifest.
    void OpenMessageBox(const std::string& text) { OfferRetry(text, MJEResourceOperation::TryDownloadWebFiles); }
    void OpenMessageBox2(const std::string& text) { OfferRetry(text, MJEResourceOperation::TryUpdateManifest); }
    /// The prompt for a newer app. It stays open after the update action.
    void OnShowMessageBoxUp(Callback update, Callback skip, int32_t mandatory);

    /// Sends the flow back to the manifest.
    void TryDownloadWebFiles();

    void OnDestroy() override;

private:
    void FindNodes();
    void ListenToFlow();

    void OnHandleEvent(Args args);
    void OnHandleManifestUpdateFailedEvent(Args);
    void OnHandleFoundUpdateFilesEvent(Args);
    void OnHandleDownloadProgressEvent(Args args);
    void OnHandleWebFileDownloadFailedEvent(Args);
    void OnHandleLowStorageSpaceEvent(Args);
    void OnHandleFoundNewAppEvent(Args args);

    void OfferRetry(const std::string& text, MJEResourceOperation retry);
    void OfferRepair();
    void ConfirmRepair();
    void CancelRepair();
    void WithdrawRepair();
    void RetrySoon();
    void GetNewApp();
    void SetBarWidth(float width);
    void HideProgress();

    std::string _installURL;
    Ref<SceneObject> window;
    Ref<SceneObject> mPopWindow;
    Ref<Platform::Label> mPopText;
    Ref<SceneObject> mPopWindowBtn1;  ///< Cancel.
    Ref<SceneObject> mPopWindowBtn2;  ///< Confirm.
    Ref<SceneObject> mProRootNode;
    Ref<SceneObject> mProNode;
    Ref<Platform::Label> mProdes1;
    Ref<SceneObject> uPPopWindow;
    Ref<SceneObject> mUpPopWindowBtn1;  ///< Skip.
    Ref<SceneObject> mUpPopWindowBtn2;  ///< Update.
    Ref<SceneObject> mBtnOk;            ///< Repair.
    Ref<SceneObject> mBtnService;
};

}  // namespace Halmora
