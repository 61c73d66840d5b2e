/*
 * Drives the download view from three bus events: progress redraws it, and either ending destroys
 * its node, which in turn unsubscribes it.
 */
#include "boot/plugins/ui_downing.h"

#include "boot/plugins/plugin_event.h"
#include "boot/script/game_interface.h"
#include "framework/events/notification.h"
#include "platform/core/numbers.h"
#include "platform/scene/destruction.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void UIDowning::OnCreate() {
    Notification::Listen(PluginEvent::EventFISHDownProcess, {this, &UIDowning::OnProcess}, this);
    Notification::Listen(PluginEvent::EventFISHDownFinished, {this, &UIDowning::OnFinished}, this);
    Notification::Listen(PluginEvent::EventFISHDownFailed, {this, &UIDowning::OnFailed}, this);
    img_progress->SetFillAmount(0);
}

// Runs for both endings and whenever else the node is destroyed, so the scripts are told here.
void UIDowning::OnDestroy() {
    GameInterface::Instance()->DispatchEvent(PluginEvent::EventFISHDownFinished);
    Notification::RemoveAll(this);
}

// The first argument is the fraction as text: 0.25 puts 25% on the label and fills a quarter of
// the bar.
void UIDowning::OnProcess(Args percent) {
    const auto fraction = Parse<float>(percent[0].ToString());
    ui_percent->SetText(ToText(fraction * 100) + "%");
    img_progress->SetFillAmount(fraction);
}

void UIDowning::OnFinished(Args) {
    ui_image->SetFillAmount(0);
    Destroy(Node());
}

void UIDowning::OnFailed(Args) { Destroy(Node()); }

}  // namespace Halmora
