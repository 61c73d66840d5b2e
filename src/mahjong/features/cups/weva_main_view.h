#pragma once

#include "mahjong/features/cups/qrk_main_view.h"
#include "platform/ui/widgets/drop_down.h"

namespace Halmora {

/// The second cup's main screen, which adds the choice of a play mode. The mode shown, the mode whose fee is shown and
/// the mode entered are always one.
class WevaMainView : public QrkMainView {
public:
    void OnCreate() override;
    void OnStart() override;

    void OpenAddPlayMode() { VelKit::UIManager::OpenUIAsyn("TwoLevelEntryView", {}, addPlayMode); }

    std::string addPlayMode;

private:
    bool ServesFirstCup() const override { return false; }

    Ref<Platform::DropDown> playModeDrop() { return GetUIComponent<Platform::DropDown>("ui_playmode_drop"); }
    void initOptions();
    void DropdownValueChanged(int selectIndex);

    std::vector<std::string> playModes;  ///< In the order of the options.
};

}  // namespace Halmora
