#pragma once

#include "platform/ui/widgets/track.h"

namespace Platform {

class Slider : public Track {
public:
    /// Stretches across its parent as far as the value. A filled image gets a fill amount instead.
    Ref<RectTransform> fill;
    bool wholeNumbers = false;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetMinValue(float limit);
    void SetMaxValue(float limit);

    /// 0 at the least value and 1 at the greatest.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

protected:
    float Constrain(float wanted) const override;
    void ShowValue() override;
    void DragTo(float place) override { SetNormalizedValue(place); }
    Ref<RectTransform> Rail() const override;

private:
    friend void DescribeWidgets();

    float minValue = 0;
    float maxValue = 1;
};

}  // namespace Platform
