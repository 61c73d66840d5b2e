#include "fishing/shell/account/framework_host.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

// The host layer calls these by name.
void DescribeHostReceivers() {
    Describe<SDKCallback, Component>("SDKCallback")
        .Method("OnJavaMessage", &SDKCallback::OnJavaMessage)
        .Method("OnOCMessage", &SDKCallback::OnOCMessage);
    Describe<FrameworkHost, SDKCallback>("FrameworkHost").Method("OnIOSTipCallBack", &FrameworkHost::OnIOSTipCallBack);
}

const Bindings kBindings(DescribeHostReceivers);

}  // namespace
}  // namespace Fish
