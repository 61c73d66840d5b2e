#pragma once

#include "fishing/vocabulary.h"

namespace Fish {

/// The toast. There is one at a time: showing another text replaces that of the living toast, and does not prolong it.
///
///     if (const auto toast = MessageTip::Inst()) toast->Show("string_copied", 2);
class MessageTip : public Component {
public:
    /// The living toast, or a new one. Empty without the popup layer or the template.
    static Ref<MessageTip> Inst();

    /// `tips` is a key of the language table, or else is shown as it is. The duration is in seconds.
    void Show(const std::string& tips, float duration);
};

}  // namespace Fish
