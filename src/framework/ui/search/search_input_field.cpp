#include "framework/ui/search/search_input_field.h"

#include "platform/core/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/pop_up_list.h"

namespace VelKit {

using namespace Platform;

std::vector<std::string> PinYinConverter::Match(const std::vector<std::string>& datalist, std::string_view text) {
    std::vector<std::string> matches;
    for (const std::string& option : datalist) {
        if (!text.empty() && Contains(option, text)) matches.push_back(option);
    }
    return matches;
}

void SearchInputField::OnStart() { valueChanged += {this, &SearchInputField::MatchTextAndShow}; }

void SearchInputField::OnDisable() {
    Hide();
    InputField::OnDisable();
}

void SearchInputField::AddOptions(const std::vector<std::string>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
}

void SearchInputField::MatchTextAndShow(const std::string& txt) {
    _matchResults = PinYinConverter::Match(m_Options, txt);
    Hide();
    if (!_matchResults.empty()) Show();
}

void SearchInputField::PrepareTemplate() {
    const auto button = m_Template->GetComponentInChildren<Button>(true);
    const auto text = m_Template->GetComponentInChildren<Label>(true);
    if (!button || !text) throw StateError("The list template of \"{}\" needs a button and a label", Node()->Path());

    const auto item = button->Node()->GetOrAddComponent<DropdownItem>();
    item->m_Text = text;
    item->m_Button = button;
    item->m_RectTransform = button->GetRectTransform();
    PopUpList::PrepareTemplate(m_Template->Node());
    m_Template->Node()->SetActive(false);
    _isValidTemplate = true;
}

void SearchInputField::Show() {
    if (!AcceptsInput()) return;
    if (!_isValidTemplate) PrepareTemplate();
    const Ref<Canvas> canvas = Canvas::Above(Node());
    if (!canvas) return;

    _dropdown = PopUpList::Open(m_Template->Node());
    const auto itemTemplate = _dropdown->GetComponentInChildren<DropdownItem>(true);
    std::vector<Ref<Control>> rows;
    for (const std::string& match : _matchResults) rows.push_back(AddItem(match, itemTemplate, rows.size())->m_Button);
    itemTemplate->Node()->SetActive(false);

    PopUpList::Arrange(RectTransform::Of(_dropdown), itemTemplate->m_RectTransform, rows, canvas->GetRectTransform());
    _blocker = PopUpList::MakeBlocker(canvas->Node(), _dropdown, {this, &SearchInputField::Hide});
}

Ref<DropdownItem> SearchInputField::AddItem(const std::string& data, const Ref<DropdownItem>& itemTemplate,
                                            size_t index) {
    const auto item = Instantiate(itemTemplate, itemTemplate->Node()->Parent());
    item->Node()->SetActive(true);
    item->Node()->SetName(fmt::format("Item {}{}{}", index, data.empty() ? "" : ": ", data));
    item->m_Text->SetText(data);
    item->m_Button->clicked += [self = Ref(this), data] { self->Choose(data); };
    return item;
}

void SearchInputField::Choose(const std::string& option) {
    SetTextDontActiveEvent(option);
    m_OnMatched(option);
    Hide();
}

void SearchInputField::Hide() {
    Destroy(std::exchange(_dropdown, nullptr));
    Destroy(std::exchange(_blocker, nullptr));
    if (IsActiveAndEnabled()) Select();
}

}  // namespace VelKit
