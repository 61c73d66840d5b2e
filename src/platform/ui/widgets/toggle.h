#pragma once

#include "platform/core/delegate.h"
#include "platform/ui/widgets/control.h"

namespace Platform {

class ToggleGroup;

class Toggle : public Control, public PointerClickHandler, public SubmitHandler {
public:
    /// Raised for changes made by code and by clicks alike. In a group the old toggle reports off before the new one
    /// reports on, and a click on the one that has to stay on reports on again.
    Chain<bool> valueChanged;

    Ref<Graphic> checkMark;  ///< Seen while the toggle is on.

    bool IsOn() const { return isOn; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }

    const Ref<ToggleGroup>& Group() const { return group; }
    void SetGroup(const Ref<ToggleGroup>& value);

    void OnPointerClick(const Ref<PointerEvent>& event) override;
    void OnSubmit(const Ref<UiEvent>& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void DescribeWidgets();
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void JoinGroup();
    void ShowCheckMark();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

}  // namespace Platform
