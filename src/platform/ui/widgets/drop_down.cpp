/*
 * Keeps the options and the chosen index, and builds a fresh list from the template each time it
 * opens. `Show` copies the template, adds a row for each option and puts a blocker behind the
 * list. A chosen row or a tap on the blocker ends in `Hide`, which destroys both. `list` doubles
 * as the sign that the drop-down is open.
 */
#include "platform/ui/widgets/drop_down.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/pop_up_list.h"
#include "platform/ui/widgets/toggle.h"

namespace Platform {

void DropDown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    ShowCaption();
}

void DropDown::AddOptions(const std::vector<std::string>& texts) {
    std::vector<std::string> all = options;
    all.insert(all.end(), texts.begin(), texts.end());
    SetOptions(std::move(all));
}

void DropDown::ClearOptions() {
    value = 0;
    SetOptions({});
}

// The index is clamped on reading, since `SetOptions` leaves `value` alone: with 3 options, a
// stored 4 reads as 2. Without options the result is 0, which is no valid index, so callers test
// for that first.
int DropDown::GetValue() const { return std::max(0, std::min(value, static_cast<int>(options.size()) - 1)); }

void DropDown::SetValue(int index) {
    const int before = GetValue();
    SetValueWithoutNotify(index);
    if (value != before) valueChanged(value);
}

void DropDown::SetValueWithoutNotify(int index) {
    value = index;
    value = GetValue();
    ShowCaption();
}

void DropDown::ShowCaption() {
    if (caption) caption->SetText(options.empty() ? "" : options[GetValue()]);
}

void DropDown::Show() {
    if (list || !AcceptsInput()) return;
    const Ref<Canvas> canvas = Canvas::Above(Node());
    if (!canvas) return;
    if (!listTemplate || !listTemplate->GetComponentInChildren<Toggle>(true)) {
        throw StateError("The drop-down \"{}\" has no list template with a toggle", Node()->Path());
    }

    PopUpList::PrepareTemplate(listTemplate->Node());
    list = PopUpList::Open(listTemplate->Node());
    // Looked up in the copy, so that the rows become children of the open list and not of the
    // template.
    const auto rowTemplate = list->GetComponentInChildren<Toggle>(true);
    std::vector<Ref<Control>> rows;
    for (int index = 0; index < std::ssize(options); ++index) rows.push_back(AddRow(rowTemplate, index));
    rowTemplate->Node()->SetActive(false);

    const Ref<Canvas> root = canvas->Root();
    PopUpList::Arrange(RectTransform::Of(list), rowTemplate->GetRectTransform(), rows, root->GetRectTransform());
    blocker = PopUpList::MakeBlocker(root->Node(), list, {this, &DropDown::Hide});
    if (!rows.empty()) rows[GetValue()]->Select();
}

Ref<Toggle> DropDown::AddRow(const Ref<Toggle>& rowTemplate, int index) {
    const auto row = Instantiate(rowTemplate, rowTemplate->Node()->Parent());
    row->Node()->SetName(fmt::format("Item {}: {}", index, options[index]));
    row->Node()->SetActive(true);
    if (const auto label = row->GetComponentInChildren<Label>()) label->SetText(options[index]);
    row->SetOnWithoutNotify(index == GetValue());
    // The new state is ignored: tapping the row that is already on also chooses it and closes the
    // list.
    row->valueChanged += [self = Ref(this), index](bool) {
        self->SetValue(index);
        self->Hide();
    };
    return row;
}

void DropDown::Hide() {
    if (!list) return;
    // Both members are emptied before anything is destroyed, so a nested `Hide` returns at once.
    const Ref<SceneObject> closed = std::exchange(list, nullptr);
    Destroy(std::exchange(blocker, nullptr));
    if (IsActiveAndEnabled()) Select();
    DestroyList(closed);
}

void DropDown::DestroyList(const Ref<SceneObject>& closed) { Destroy(closed); }

void DropDown::OnPointerClick(const Ref<PointerEvent>&) { Show(); }
void DropDown::OnSubmit(const Ref<UiEvent>&) { Show(); }

void DropDown::OnEnable() {
    Control::OnEnable();
    ShowCaption();
}

void DropDown::OnDisable() {
    // `Hide` may select the drop-down again, so it must come before the base, which gives the
    // selection up.
    Hide();
    Control::OnDisable();
}

}  // namespace Platform
