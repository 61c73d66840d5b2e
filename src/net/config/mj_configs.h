#pragma once

#include "platform/host/package_properties.h"

namespace Halmora {

/// The facts of the installed package, read from the host once.
class MjConfigs {
public:
    static inline float bundleVersion = 6.121f;
    static inline int32_t bundleVersionCode = 61210;

    /// The first step of start-up.
    static void Init();

    /// Before `Init`, texts are empty, switches are off and the play mode is 2.
    static const Platform::PackageProperties& Get();
};

}  // namespace Halmora
