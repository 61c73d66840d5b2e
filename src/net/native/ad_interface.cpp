#include "net/native/ad_interface.h"

#include "framework/ports.h"

namespace Halmora {

void AdInterface::ADCallBack(const std::string& response) {
    if (!response.empty()) VelKit::FrameworkPorts::Get().scripts.dispatchEvent("MJEVENT_ADBOX", {response});
}

}  // namespace Halmora
