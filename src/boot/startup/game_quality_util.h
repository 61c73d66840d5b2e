#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace Halmora {

/// One more than the graphics quality level that suits the device.
enum class DeviceLevel : int32_t { Low = 1, Middle, High };

/// Chooses a quality level for the device. The rules here only raise "ChangeQuality"; `Hall` applies it.
class GameQualityUtil {
public:
    static inline DeviceLevel myDeviceLevel{};  ///< No named level until it is decided.

    /// Decides `myDeviceLevel` by both rules, and announces it.
    static void InitDeviceLevelSetting();
    /// Sets `myDeviceLevel` by the processor and the memory.
    static void OriginalRule();
    /// The level of a known model, else of a known graphics processor, else `myDeviceLevel`.
    static DeviceLevel OtherDeviceLevel();
    static void initSettings();
};

class MJAutoSetQuality : public Platform::Component {
public:
    /// Announces and returns the quality level that the processor and the memory allow. Scripts use this spelling.
    int32_t AudoCheck();
};

class MJQualityCheck : public Platform::Component {
public:
    /// Steps the quality down by one level when the hall runs slowly.
    void CheckFPS();
};

}  // namespace Halmora
