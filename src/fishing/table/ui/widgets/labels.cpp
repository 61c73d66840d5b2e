/*
 * Styles labels by toggle state, and fills them from a format. Refresh subscribes to the toggles
 * and also applies their present state, both by way of OnSelect. The formatter keeps no reference
 * to its label: reading and writing both look it up through FindLabel, so a label added later is
 * found as well.
 */
#include "fishing/table/ui/widgets/labels.h"

#include "platform/core/format.h"
#include "platform/ui/widgets/toggle.h"

namespace Fish {

using namespace Platform;

namespace {

/// A number stays one, so that a form such as "D2" applies to it.
FormatArgument ArgumentOf(const Value& value) {
    if (const auto* number = value.Peek<int32_t>()) return *number;
    if (const auto* number = value.Peek<int64_t>()) return *number;
    if (const auto* number = value.Peek<float>()) return *number;
    if (const auto* number = value.Peek<double>()) return *number;
    return value.ToString();
}

}  // namespace

void UIToggleGroup::Refresh() {
    for (const Ref<SceneObject>& child : Node()->Children()) {
        const auto toggle = child->GetComponent<Toggle>();
        const auto label = child->GetComponentInChildren<RichLabel>();
        if (!toggle || !label) continue;
        toggle->valueChanged += [self = Ref(this), label](bool isOn) { self->OnSelect(label, isOn); };
        // The event tells of changes alone, so the state a toggle starts in is applied here.
        OnSelect(label, toggle->IsOn());
    }
}

void UIToggleGroup::OnSelect(const Ref<Label>& label, bool isOn) const {
    label->SetColor(isOn ? select : normal);
    // With a normal size of 0 and a select size of 30, a label grows to 30 and stays there when
    // deselected.
    if (const int size = isOn ? selectFontSize : normalFontSize; size > 0) label->SetFontSize(size);
}

void UITextFormatter::Format(Args args) {
    std::vector<FormatArgument> arguments;
    for (const Value& value : args) arguments.push_back(ArgumentOf(value));
    SetText(FormatWith(format, arguments));
}

std::string UITextFormatter::text() const {
    const Ref<Label> label = FindLabel();
    return label ? label->Text() : "";
}

void UITextFormatter::SetText(std::string value) {
    if (const Ref<Label> label = FindLabel()) label->SetText(std::move(value));
}

Ref<Label> UITextFormatter::FindLabel() const {
    const Ref<Label> rich = GetComponent<RichLabel>();
    return rich ? rich : GetComponent<Label>();
}

}  // namespace Fish
