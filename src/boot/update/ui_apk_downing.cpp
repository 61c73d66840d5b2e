/*
 * Turns the download's progress and finish events into the text of one label, listening from
 * OnCreate until OnDestroy.
 */
#include "boot/update/ui_apk_downing.h"

#include "boot/update/apk_up_controller.h"
#include "framework/events/notification.h"
#include "platform/core/numbers.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void UIApkDowning::OnCreate() {
    Notification::Listen(ApkUpController::kProgressEvent, {this, &UIApkDowning::OnProgress}, this);
    Notification::Listen(ApkUpController::kFinishEvent, {this, &UIApkDowning::OnFinish}, this);
}

void UIApkDowning::OnDestroy() { Notification::RemoveAll(this); }

void UIApkDowning::OnProgress(Args args) {
    // The event carries a fraction as text: "0.25" is parsed and shown as 25 percent.
    ui_percent->SetText("更新中(" + ToText(Parse<float>(args[0].ToString()) * 100) + "%)");
}

void UIApkDowning::OnFinish(Args args) {
    // A false result leaves the last progress text standing.
    if (args[0].As<bool>()) ui_percent->SetText("更新完成");
}

}  // namespace Halmora
