/*
 * Rates the device as low, middle or high and announces the matching quality level as a
 * notification. InitDeviceLevelSetting first makes a rough estimate from hardware or phone
 * generation, then lets the tables of known models and graphics processors override it. The two
 * components do the same announcing on request, one from the hardware alone and one from the
 * measured frame rate.
 */
#include "boot/startup/game_quality_util.h"

#include "boot/startup/frame_rate_manager.h"
#include "boot/startup/hall.h"
#include "boot/startup/known_devices.h"
#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "framework/events/notification.h"
#include "platform/host/device.h"
#include "platform/render/display.h"
#include "platform/storage/settings.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

DeviceLevel LevelByHardware() {
    const Device& device = Device::Current();
    // High needs all three values, while one weak value is enough for Low. 2400 MHz with 8 cores
    // and 8192 MB misses the first test, is not weak either, and gives Middle.
    if (device.processorMegahertz >= 2500 && device.processorCount >= 8 && device.memoryMegabytes >= 6144) {
        return DeviceLevel::High;
    }
    const bool isWeak = device.processorMegahertz < 2000 || device.processorCount < 4 || device.memoryMegabytes < 4096;
    return isWeak ? DeviceLevel::Low : DeviceLevel::Middle;
}

DeviceLevel LevelByGeneration(std::string_view model) {
    // "iPhone8,1" matches 8 and is Low, "iPhone11,8" matches 11 and is Middle. A model that
    // matches no number in the range, such as "iPhone12,1", falls through to High.
    for (int generation = 3; generation <= 11; ++generation) {
        if (model.starts_with("iPhone" + ToText(generation))) {
            return generation <= 8 ? DeviceLevel::Low : DeviceLevel::Middle;
        }
    }
    return DeviceLevel::High;
}

// Levels count from 1 and qualities from 0, so Low gives 0 and High gives 2.
int32_t QualityOf(DeviceLevel level) { return static_cast<int32_t>(level) - 1; }

}  // namespace

void GameQualityUtil::InitDeviceLevelSetting() {
    // This has to run first, because OtherDeviceLevel returns the estimate when neither table
    // knows the device.
    OriginalRule();
    const std::string platform = Util::GetPlatform();
    myDeviceLevel = platform == "editor"  ? DeviceLevel::High
                    : platform == "webgl" ? DeviceLevel::Low
                                          : OtherDeviceLevel();
    initSettings();
}

void GameQualityUtil::OriginalRule() {
    const std::string platform = Util::GetPlatform();
    if (platform == "android" || platform == "openharmony") myDeviceLevel = LevelByHardware();
    if (platform == "ios") myDeviceLevel = LevelByGeneration(Device::Current().model);
}

DeviceLevel GameQualityUtil::OtherDeviceLevel() {
    const std::string& model = Device::Current().model;
    VAZizev::Log("this machine deviceName:{0}", model);
    if (const auto level = LevelOfModel(model)) return *level;

    const std::string graphics = Display::DeviceName();
    VAZizev::Log("this machine gpuName:{0}", graphics);
    return LevelOfGraphics(graphics).value_or(myDeviceLevel);
}

void GameQualityUtil::initSettings() {
    VAZizev::Log("quality is :{0}", static_cast<int32_t>(myDeviceLevel));
    // An undecided level is 0, which would become quality -1, so nothing is announced.
    if (myDeviceLevel < DeviceLevel::Low || myDeviceLevel > DeviceLevel::High) return;
    Notification::Trigger(kChangeQuality, {QualityOf(myDeviceLevel)});
}

int32_t MJAutoSetQuality::AudoCheck() {
    const int32_t quality = QualityOf(LevelByHardware());
    Notification::Trigger(kChangeQuality, {ToText(quality)});
    return quality;
}

void MJQualityCheck::CheckFPS() {
    constexpr float kSlowestFluentRate = 25;
    if (FrameRateManager::fps30 >= kSlowestFluentRate) return;
    // Without a stored level this reads 1, so the first step down goes to 0. At 0 there is nothing
    // lower to announce.
    const int quality = Settings::GetInt(kQualityLevelSetting, 1);
    if (quality > 0) Notification::Trigger(kChangeQuality, {ToText(quality - 1)});
}

}  // namespace Halmora
