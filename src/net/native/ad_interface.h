#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Halmora {

/// Hears from the host's ad service. This edition shows no ads, so the calls that scripts have for them do nothing.
class AdInterface : public Platform::Component {
public:
    /// The object that the service addresses: the loading manager's, which carries this component.
    static constexpr char kCallbackObject[] = "MJRuntime.LoadingManager_(singleton)";

    /// Hands a response that is not empty to the scripts, as "MJEVENT_ADBOX".
    void ADCallBack(const std::string& response);
};

}  // namespace Halmora
