#pragma once

#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// Makes the hall's long-lived services, and runs the update flow: when the host layer has announced the client id, and
/// again after every logout.
class LoadingManager : public VelKit::ComponentSingleton<LoadingManager> {
public:
    void InitAwake();
    /// Builds the update flow; nothing runs yet.
    void initAssetPackages();

    void ShowLoadingUI();
    /// For the logout: a moment later the loading window is back, and the flow looks for new content.
    void BackToLogin();

    bool isFirst = false;     ///< From `InitAwake` until the first logout.
    bool isAbInitOk = false;  ///< The hall's assets and scripts are usable.

private:
    void onEnterAddr(Args);
};

}  // namespace Halmora
