#pragma once

#include <string>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace VelKit {

using SearchInputFieldEvent = Chain<const std::string&>;

struct PinYinConverter {
    /// The options that contain the text exactly as it is written, in their order. An empty text matches none.
    static std::vector<std::string> Match(const std::vector<std::string>& datalist, std::string_view text);
};

/// One row of the suggestions.
struct DropdownItem : Platform::Component {
    Ref<Platform::Label> m_Text;
    Ref<Platform::RectTransform> m_RectTransform;
    Ref<Platform::Button> m_Button;
};

/// An input field that suggests, in a list below or above it, the options that contain what has been typed.
class SearchInputField : public Platform::InputField {
public:
    /// These leave an open list as it is.
    void AddOption(std::string option) { m_Options.push_back(std::move(option)); }
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions() { m_Options.clear(); }

    /// Starts no search.
    void SetTextDontActiveEvent(const std::string& text) { SetTextWithoutNotify(text); }

    void MatchTextAndShow(const std::string& txt);
    /// Closes the list, and gives the field the focus.
    void Hide();

    /// An inactive list that holds one row. The first button below it is that row, and the first label its text.
    Ref<Platform::RectTransform> m_Template;
    std::vector<std::string> m_Options;
    SearchInputFieldEvent m_OnMatched;  ///< Raised with the option that the player chose.

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void PrepareTemplate();
    void Show();
    Ref<DropdownItem> AddItem(const std::string& data, const Ref<DropdownItem>& itemTemplate, size_t index);
    void Choose(const std::string& option);

    std::vector<std::string> _matchResults;
    bool _isValidTemplate = false;
    Ref<SceneObject> _dropdown;
    Ref<SceneObject> _blocker;
};

}  // namespace VelKit
