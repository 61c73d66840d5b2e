/*
 * Shows a web page in a window made from a template, with a button that destroys it. SetUrl stores
 * the address and starts Load, a routine that waits until the view is initialised before it loads
 * the page.
 */
#include "presentation/media/new_web_ui.h"

#include "platform/core/class.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/packages/resources.h"

namespace Halmora {

using namespace Platform;

namespace {

void LogProgress(LoadChange change, float progress) {
    Log::Info("Load progress changed: {}, {}", NameOf(change), ToText(progress));
    if (change == LoadChange::Finished) Log::Info("The page finished loading");
}

}  // namespace

void NewWebUI::Open(const std::string& address) { Instantiate(Resources::Load<NewWebUI>("NewWebUI"))->SetUrl(address); }

void NewWebUI::OnCreate() {
    backBtn->clicked.Clear();
    backBtn->clicked += [page = Node()] { Destroy(page); };
}

void NewWebUI::SetUrl(std::string address) {
    url = std::move(address);
    StartRoutine(Load());
}

Routine NewWebUI::Load() {
    co_await viewTemplate->Initialized();
    // The view can be destroyed during the wait, so it is checked before use.
    if (!viewTemplate) co_return;
    viewTemplate->progressChanged -= &LogProgress;
    viewTemplate->progressChanged += &LogProgress;
    // The address is read after the wait, so one set in the meantime is the one loaded.
    viewTemplate->LoadUrl(url);
}

}  // namespace Halmora
