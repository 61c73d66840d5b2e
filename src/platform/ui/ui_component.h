#pragma once

#include <type_traits>
#include <utility>

#include "platform/ui/rect_transform.h"

namespace Platform {

/// A component that works on the rectangle of its object. The object is given a rect transform if it has none.
class UiComponent : public Component {
public:
    const Ref<RectTransform>& GetRectTransform() const;

    void OnAttach() override { GetRectTransform(); }

    /// The rectangle's size or pivot has changed. Called inside the change, while the component is active and enabled.
    virtual void OnRectChanged() {}

protected:
    /// Stores a setting and, when it differs from the old one, calls `OnSettingChanged`.
    template <class T>
    void Change(T& setting, std::type_identity_t<T> value) {
        if (setting == value) return;
        setting = std::move(value);
        OnSettingChanged();
    }
    virtual void OnSettingChanged() {}

    void DropReferences() override;

private:
    mutable Ref<RectTransform> rectTransform;
};

}  // namespace Platform
