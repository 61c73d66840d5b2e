#pragma once

#include <vector>

#include "fishing/vocabulary.h"
#include "framework/ui/ui_tag_group.h"
#include "platform/ui/rich_label.h"
#include "platform/ui/widgets/button.h"

namespace Fish {

/// The language panel. Its titles and its tags stand for "CN", "TW" and "EN", in this order.
class SelectLanguage : public Component {
public:
    /// The language that is picked, but perhaps not confirmed. All panels share it.
    static std::string& chooseLang();

    std::vector<Ref<Platform::Image>> Img_title;
    Ref<VelKit::UITagGroup> TagGroup;
    Ref<Platform::RichLabel> Tmp_tip;
    Ref<Platform::Button> Btn_ok;
    std::string curLang;  ///< The stored language when the panel started.

    void OnStart() override;
    void OnTagValueChanged(int32_t index);
    /// Stores the pick. The panel stays open, with its texts as they are.
    void OnBtnChoose();
    void OnBtnClose() { Node()->SetActive(false); }
    void TranslateUI();
};

}  // namespace Fish
