#include "net/native/battery.h"

#include "net/config/configs.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/gui/gui.h"
#include "platform/host/sensors.h"
#include "platform/scene/scene_object.h"

namespace Halmora {

using namespace Platform;

BatteryReader::BatteryReader() {
    const Battery& battery = Battery::Current();
    if (battery.batteryPercent > 0) {
        TotalCapacity = Truncate(ToMA(battery.batteryCharge) / (battery.batteryPercent / 100.f));
    }
    Voltage = battery.batteryMillivolts / 1000.f;
}

float BatteryReader::Electricity() { return ToMA(Battery::Current().batteryCurrent); }

const BatteryReader& AndroidBattery() {
    static const BatteryReader reader;
    return reader;
}

const BatteryReader& Power() {
    static const BatteryReader reader;
    return reader;
}

void BatteryOverlay::OnEnable() { Gui::Pass() += {this, &BatteryOverlay::OnGui}; }

void BatteryOverlay::OnDisable() { Gui::Pass() -= {this, &BatteryOverlay::OnGui}; }

void BatteryOverlay::OnUpdate() {
    const auto now = static_cast<float>(Clock::Time());
    if (!IsShown() || now - t <= 1) return;
    t = now;
    e = BatteryReader::Electricity();
}

void BatteryOverlay::OnGui() {
    if (IsShown()) Draw();
}

void BatteryDisplay::Draw() const {
    const BatteryReader& battery = AndroidBattery();
    Gui::Label(Format("<size=80>电池总容量{0}毫安, 电压{1}伏</size>", battery.TotalCapacity, battery.Voltage));
    Gui::Label(Format("<size=80>实时电流{0}毫安, 实时功率{1}, 满电量能玩{2:f2}小时</size>", e,
                      Truncate(e * battery.Voltage), battery.TotalCapacity / e));
}

void PowerManager::OnCreate() { Node()->MakePersistent(); }

bool PowerManager::IsShown() const { return BaseConfigs::Get().IsOutputConsole; }

void PowerManager::Draw() const {
    Gui::Label(Format("<size=30>实时电流{0}毫安,实时功率{1}</size>", e, Truncate(e * Power().Voltage)));
}

}  // namespace Halmora
