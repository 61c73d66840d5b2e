/*
 * Registers the shell's components and the event centre's functions under text names.
 * DescribeShell holds the list, and constructing the static kBindings hands it over.
 */
#include "fishing/shell/asset.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/fps.h"
#include "fishing/shell/global.h"
#include "fishing/shell/utils.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

void DescribeShell() {
    Describe<Global, Component>("Global");
    // A namespace entry instead of a component one, as it lists nothing but static functions.
    DescribeNamespace("EventCenter")
        .StaticMethod("Listen", &EventCenter::Listen)
        .StaticMethod("Ignore", &EventCenter::Ignore)
        .StaticMethod("Trigger", &EventCenter::Trigger)
        .StaticMethod("Post", &EventCenter::Post);
    Describe<FPS, Component>("FPS");
    Describe<Utils, Component>("Fish.Utils");
    Describe<AutoReleaseHandle, Component>("AutoReleaseHandle");
}

const Bindings kBindings(DescribeShell);

}  // namespace
}  // namespace Fish
