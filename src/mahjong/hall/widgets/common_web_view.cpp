/*
 * Loads a page in two steps: `SetParam` stores the address, and a routine waits for the web view
 * to initialise before it loads. An empty address, or a parameter that is no string, starts no
 * routine.
 */
#include "mahjong/hall/widgets/common_web_view.h"

#include "framework/core/logging.h"

namespace Halmora {

using namespace Platform;

void CommonWebView::OnCreate() {
    HostUIBase::OnCreate();
    AddButtonListener(Item("ui_back"), {this, &UIBase::DestroyUI});
    webView = GetUIComponent<WebView>("ui_web_view");
    webView->progressChanged +=
        [](LoadChange, float progress) { VelKit::VAZizev::Log("CommonWebView progress: {0}", progress); };
}

void CommonWebView::SetParam(const Value& objs) {
    url = objs.Is<std::string>() ? objs.As<std::string>() : "";
    if (!url.empty()) StartRoutine(LoadWhenReady());
}

Routine CommonWebView::LoadWhenReady() {
    co_await webView->Initialized();
    // Reads `url` after the wait, so an address set in the meantime is the one that loads.
    webView->LoadUrl(url);
}

}  // namespace Halmora
