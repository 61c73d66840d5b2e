#pragma once

#include "framework/core/component_singleton.h"
#include "framework/core/serialize_data.h"
#include "platform/host/device.h"

namespace VelKit {

/// The player's switch for vibration.
class VibrateManager : public ComponentSingleton<VibrateManager> {
public:
    /// Takes the switch from the settings.
    void Init() { IsOpenVibrate = SerializeData::GetBool(SettingKeys::kVibration, true); }

    void DoVibrate() const {
        if (IsOpenVibrate) Platform::Device::Current().Vibrate();
    }

    /// Saving a change is the scripts' business.
    bool IsOpenVibrate = true;
};

}  // namespace VelKit
