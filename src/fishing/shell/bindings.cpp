#include "fishing/shell/asset.h"
#include "fishing/shell/fps.h"
#include "fishing/shell/global.h"
#include "fishing/shell/utils.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

void DescribeShell() {
    Describe<Global, Component>("Global");
    Describe<FPS, Component>("FPS");
    Describe<Utils, Component>("Fish.Utils");
    Describe<AutoReleaseHandle, Component>("AutoReleaseHandle");
}

const Bindings kBindings(DescribeShell);

}  // namespace
}  // namespace Fish
