#pragma once

#include <string>

#include "platform/storage/deployment.h"

/// The addresses of the pages with the terms of service and with the privacy policy.
namespace Halmora::CommonStringCfg {

inline std::string ServiceUrl() { return Platform::Deployment::Text("hall.serviceUrl"); }
inline std::string PolicyUrl() { return Platform::Deployment::Text("hall.policyUrl"); }

}  // namespace Halmora::CommonStringCfg
