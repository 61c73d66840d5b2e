#pragma once

#include "framework/core/singleton.h"

namespace Halmora {

/// Starts and resets the host side of the hall. The managers it acts on are listed in mahjong/hall_managers.cpp.
class MJDataManager : public VelKit::Singleton<MJDataManager> {
public:
    /// Once, when the hall's package, scripts and window registry are ready: starts the preloader, the app's states and
    /// the dispatcher, and then the managers.
    void Init();
    void InitManagers();

    /// Makes the managers forget their registrations, and empties the dispatcher.
    void RemoveAllEvent();
    /// Drops the managers, so that the next account finds empty ones.
    void Clear();
};

}  // namespace Halmora
