/*
 * Maps a value between two limits to a share of the track, for the handle and the fill, and maps a
 * dragged place back. Changing a limit constrains the stored value again.
 */
#include "platform/ui/widgets/slider.h"

#include "platform/ui/image.h"

namespace Platform {

void Slider::SetMinValue(float limit) {
    minValue = limit;
    Reconstrain();
}

void Slider::SetMaxValue(float limit) {
    maxValue = limit;
    Reconstrain();
}

float Slider::NormalizedValue() const { return InverseLerp(minValue, maxValue, GetValue()); }
void Slider::SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

float Slider::Constrain(float wanted) const {
    // NaN would pass through comparisons, so it becomes the least value first.
    const float within = Clamp(std::isnan(wanted) ? minValue : wanted, minValue, maxValue);
    return wholeNumbers ? std::nearbyint(within) : within;
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    // From and to are equal, so the handle's anchors meet in one point along the track.
    if (handle) Span(handle, share, share);
    if (!fill) return;
    if (const auto image = fill->GetComponent<Image>(); image && image->Type() == ImageType::Filled) {
        image->SetFillAmount(share);
    } else {
        Span(fill, 0, share);
    }
}

// Without a handle, the fill's parent is what pointer positions are measured against.
Ref<RectTransform> Slider::Rail() const { return !handle && fill ? fill->ParentRect() : Track::Rail(); }

}  // namespace Platform
