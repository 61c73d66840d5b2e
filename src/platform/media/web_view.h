#pragma once

#include "platform/media/web_page.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Platform {

enum class LoadChange { Started, Updated, Finished, Failed };

/// Shows an http or https page in its rectangle, with the page's pictures and style sheets. It scrolls and follows
/// links, but runs no page scripts. Destroying or deactivating it abandons a load.
class WebView : public ScrollView, public PointerClickHandler {
public:
    /// With the progress from 0 to 1. A failure has been logged, and the view says so.
    Chain<LoadChange, float> progressChanged;

    /// Ends when the view has started, and so knows its size.
    const Ref<Operation>& Initialized() const { return initialized; }

    void LoadUrl(std::string address);
    /// Of the page that is shown or loading, after any redirects.
    const std::string& Url() const { return url; }

    void OnCreate() override;
    void OnStart() override { initialized->Succeed(); }
    void OnDestroy() override { initialized->Fail("The web view was destroyed"); }
    void OnPointerClick(const Ref<PointerEvent>& event) override;

private:
    Routine Load();
    void Show(const std::string& html, const WebPage::Files& files);
    void Report(LoadChange change, float progress) {
        progressChanged.CallGuarded("a page's progress", change, progress);
    }

    Ref<Operation> initialized = Make<Operation>();
    std::string url;
    RoutineHandle loading;
    std::unique_ptr<WebPage> page;
};

}  // namespace Platform
