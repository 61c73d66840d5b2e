#pragma once

#include "platform/scene/component.h"

namespace Halmora {

/// The battery's figures. Capacity and voltage are read once, when the reader is made.
class BatteryReader {
public:
    BatteryReader();

    /// Devices report either milli-units or micro-units; from 10000 up it is taken for the latter.
    static float ToMA(float x) { return x < 10000 ? x : x / 1000; }
    /// The present current, in mA.
    static float Electricity();

    int32_t TotalCapacity = 0;  ///< In mAh, estimated from the charge. Zero for an empty battery.
    float Voltage = 0;          ///< In volts.
};

/// The readers of the two overlays, each made on first use.
const BatteryReader& AndroidBattery();
const BatteryReader& Power();

/// Text over the screen about a current that is read once a second.
class BatteryOverlay : public Platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    float e = 0;  ///< The current, in mA.
    float t = 0;  ///< When it was read.

protected:
    virtual bool IsShown() const { return true; }
    virtual void Draw() const = 0;

private:
    void OnGui();
};

/// Shows capacity, voltage, current, power and the hours that a full charge would last.
class BatteryDisplay : public BatteryOverlay {
    void Draw() const override;
};

/// Shows current and power in every scene, while debug output is on.
class PowerManager : public BatteryOverlay {
public:
    void OnCreate() override;

private:
    bool IsShown() const override;
    void Draw() const override;
};

}  // namespace Halmora
