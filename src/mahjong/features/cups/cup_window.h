#pragma once

#include "mahjong/features/competition_window.h"
#include "mahjong/features/cups/cup_manager.h"
#include "mahjong/hall/widgets/common_left_tab_host.h"

namespace Halmora {

/// A window that both cups share. It serves, for all its life, the cup that was active when it was created.
class CupWindow : public CompetitionWindow {
public:
    void OnCreate() override;

    bool isQRK = true;

protected:
    struct Tab {
        std::string key;
        std::string name;
    };

    Ref<CupManager> Cup() const;
    /// Opens a tab window for each, in the toggle group of the node. Their events carry the `type`.
    void OpenTabs(NodeName parent, const std::string& windowName, const std::string& type, const std::vector<Tab>& tabs,
                  const std::string& selected);
};

}  // namespace Halmora
