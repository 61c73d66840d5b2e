#pragma once

#include "platform/media/web_view.h"
#include "platform/ui/widgets/button.h"

namespace Halmora {

/// An in-app web page with a back button, on the built-in template "NewWebUI".
class NewWebUI : public Platform::Component {
public:
    /// Makes one and loads the address.
    static void Open(const std::string& address);

    Platform::Ref<Platform::WebView> viewTemplate;
    Platform::Ref<Platform::Button> backBtn;

    const std::string& Url() const { return url; }
    void SetUrl(std::string address);

    void OnCreate() override;

private:
    Platform::Routine Load();

    std::string url;
};

}  // namespace Halmora
