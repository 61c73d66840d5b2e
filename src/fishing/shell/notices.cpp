#include "fishing/shell/notices.h"

#include "fishing/shell/game_logger.h"
#include "fishing/table/ui/popup/message_box.h"
#include "fishing/table/ui/popup/message_tip.h"

namespace Fish {

void ShowMessageBox(const std::string& text) {
    if (const Ref<MessageBox> box = MessageBox::Inst()) {
        box->Show(text);
    } else {
        GameLogger::Info(text);
    }
}

void ShowToast(const std::string& text) {
    if (const Ref<MessageTip> toast = MessageTip::Inst()) {
        toast->Show(text, 2);
    } else {
        GameLogger::Info(text);
    }
}

}  // namespace Fish
