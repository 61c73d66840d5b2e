#pragma once

#include "framework/ui/host_ui_base.h"
#include "mahjong/vocabulary.h"
#include "platform/media/web_view.h"

namespace Halmora {

/// A window that shows one web page. Its parameter is the address.
class CommonWebView : public VelKit::HostUIBase {
public:
    void OnCreate() override;
    void SetParam(const Value& objs) override;

    std::string url;
    Ref<Platform::WebView> webView;

private:
    Platform::Routine LoadWhenReady();
};

}  // namespace Halmora
