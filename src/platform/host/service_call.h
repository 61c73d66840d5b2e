#pragma once

#include <string>

#include "platform/core/delegate.h"
#include "platform/http/url.h"
#include "platform/json/json.h"

namespace Platform::Host {

/// Posts a form to a server that answers {"result": {"code", ...}}, and gives the result to `succeeded`. Any failure is
/// answered to the app as the callback `failure`, with the reason as its "info".
void CallService(const std::string& url, const FormFields& form, Delegate<void(JsonObject result)> succeeded,
                 std::string failure);

}  // namespace Platform::Host
