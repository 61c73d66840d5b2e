#include "framework/ui/search/search_input_field.h"
#include "platform/core/describe.h"

namespace VelKit {

using namespace Platform;

namespace {

void DescribeSearch() {
    Describe<DropdownItem, Component>("DropdownItem")
        .Field("text", &DropdownItem::m_Text)
        .Field("rectTransform", &DropdownItem::m_RectTransform)
        .Field("button", &DropdownItem::m_Button);

    using Self = SearchInputField;
    Describe<Self, InputField>("SearchInputField")
        .Field("template", &Self::m_Template)
        .Field("options", &Self::m_Options)
        .State("onMatched", &Self::m_OnMatched)
        .Method("SetTextDontActiveEvent", &Self::SetTextDontActiveEvent)
        .Method("AddOption", &Self::AddOption)
        .Method("AddOptions", &Self::AddOptions)
        .Method("ClearOptions", &Self::ClearOptions)
        .Method("Hide", &Self::Hide);
}

const Bindings kBindings(DescribeSearch);

}  // namespace
}  // namespace VelKit
