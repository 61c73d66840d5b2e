#pragma once

#include "platform/core/numbers.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/widgets/slider.h"

namespace Halmora {

/// The fill of a health bar, two levels below its slider. It cuts its texture at the value, and does not squeeze it.
class BloodSlider : public Platform::RawImage {
public:
    void OnRectChanged() override {
        RawImage::OnRectChanged();
        const auto parent = Node()->Parent();
        if (!_BloodSlider && parent && parent->Parent())
            _BloodSlider = parent->Parent()->GetComponent<Platform::Slider>();
        if (_BloodSlider) SetUvRect({0, 0, _BloodSlider->GetValue(), 1});
    }

protected:
    void DropReferences() override {
        _BloodSlider = nullptr;
        RawImage::DropReferences();
    }

private:
    Platform::Ref<Platform::Slider> _BloodSlider;
};

/// Beside a scroll view, it tells whether the player is dragging.
class GalleryScroll : public Platform::Component, public Platform::BeginDragHandler, public Platform::EndDragHandler {
public:
    bool isDraging = false;  // Templates and scripts know it by this spelling.
    Platform::Callback OnEndDragCallback;

    void OnBeginDrag(const Platform::Ref<Platform::PointerEvent>&) override { isDraging = true; }
    void OnEndDrag(const Platform::Ref<Platform::PointerEvent>&) override {
        isDraging = false;
        if (OnEndDragCallback) OnEndDragCallback();
    }
};

struct HoverHighlight : Platform::Component, Platform::PointerEnterHandler, Platform::PointerExitHandler {
    Platform::Ref<Platform::SceneObject> highlight;

    void OnPointerEnter(const Platform::Ref<Platform::PointerEvent>&) override { highlight->SetActive(true); }
    void OnPointerExit(const Platform::Ref<Platform::PointerEvent>&) override { highlight->SetActive(false); }
};

/// Shows a slider's value.
struct SliderBehaviourScript : Platform::Component {
    Platform::Ref<Platform::Label> text;
    Platform::Ref<Platform::Slider> slider;

    void SetText() { text->SetText(Platform::ToText(slider->GetValue())); }
    void OnSliderMoved(float) { SetText(); }

    void OnCreate() override {
        if (slider) slider->valueChanged += {this, &SliderBehaviourScript::OnSliderMoved};
    }
    void OnDestroy() override {
        if (slider) slider->valueChanged -= {this, &SliderBehaviourScript::OnSliderMoved};
    }
};

}  // namespace Halmora
