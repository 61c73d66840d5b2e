#include "boot/update/mj_loading_window.h"
#include "boot/update/ui_apk_downing.h"
#include "framework/core/describe_singleton.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

void DescribeUpdate() {
    DescribeSingleton<MJLoadingWindow>("MJLoadingWindow").Method("Close", &MJLoadingWindow::Close);
    Describe<UIApkDowning, Component>("UIApkDowning").Field("ui_percent", &UIApkDowning::ui_percent);
}

const Bindings kBindings(DescribeUpdate);

}  // namespace

}  // namespace Halmora
