#pragma once

#include <string>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/ui/widgets/control.h"

namespace Platform {

class Label;
class Toggle;

/// Shows the chosen one of its options, and all of them in a list when clicked.
class DropDown : public Control, public PointerClickHandler, public SubmitHandler {
public:
    /// Raised with the index, for changes made by code and by the player alike.
    Chain<int> valueChanged;

    /// An inactive child. The first toggle below it is the template of a row, and that row's first label its text.
    Ref<RectTransform> listTemplate;
    Ref<Label> caption;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    /// The index of the chosen option.
    int GetValue() const;
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    /// The list is the child "Dropdown List" of the template's parent.
    void Show();
    void Hide();

    void OnPointerClick(const Ref<PointerEvent>& event) override;
    void OnSubmit(const Ref<UiEvent>& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Called once for each list, which by then counts as closed: a `Hide` from here does nothing more.
    virtual void DestroyList(const Ref<SceneObject>& closed);

private:
    friend void DescribeWidgets();

    void ShowCaption();
    Ref<Toggle> AddRow(const Ref<Toggle>& rowTemplate, int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<SceneObject> list, blocker;
};

}  // namespace Platform
