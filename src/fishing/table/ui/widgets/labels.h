#pragma once

#include "fishing/vocabulary.h"
#include "platform/ui/rich_label.h"

namespace Fish {

/// Colours and sizes the rich label of each child by the state of that child's toggle.
class UIToggleGroup : public Component {
public:
    /// Call it once the children are in place.
    void Refresh();
    void OnSelect(const Ref<Platform::Label>& label, bool isOn) const;

    Platform::Color normal = Platform::Color::White();
    Platform::Color select = Platform::Color::White();
    int normalFontSize = 0;  ///< 0 or less keeps the size.
    int selectFontSize = 0;
};

/// Fills the label beside it, the rich one before a plain one, from a composite format.
class UITextFormatter : public Component {
public:
    void Format(Args args);

    /// Empty without a label.
    std::string text() const;
    void SetText(std::string value);

    std::string format;

private:
    Ref<Platform::Label> FindLabel() const;
};

}  // namespace Fish
