/*
 * Shows a short text that removes itself after a while. The template, portrait or not, is chosen
 * when a toast is made; a living one is reused as it is.
 */
#include "fishing/table/ui/popup/message_tip.h"

#include "fishing/config/config.h"
#include "fishing/shell/global.h"
#include "fishing/table/space/view.h"
#include "fishing/table/ui/popup/ui_popup.h"
#include "platform/core/lasting.h"
#include "platform/ui/label.h"

namespace Fish {

using namespace Platform;

Ref<MessageTip> MessageTip::Inst() {
    static Lasting<Ref<MessageTip>> toast;
    if (*toast) return *toast;

    const bool isPortraitTable = View::IsPortrait() && Global::currentScene() == "game";
    *toast = UIPopup::Load<MessageTip>("ui_base", isPortraitTable ? "message_tips_portrait" : "message_tips", true);
    return *toast;
}

void MessageTip::Show(const std::string& tips, float duration) {
    Node()->Get("tips")->GetComponent<Label>()->SetText(Config::Str(tips));
    // Shown for 2 seconds and, one second later, for 5, the toast still goes after the first 2.
    Destroy(Node(), duration);
}

}  // namespace Fish
