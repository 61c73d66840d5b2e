/*
 * Binds a shared window to a cup and builds its tab bars. OnCreate compares the active match name
 * with QRKManager::kName, and Cup() follows that stored answer, so derived windows must run this
 * OnCreate before calling Cup(). Any other name selects WEVA.
 */
#include "mahjong/features/cups/cup_window.h"

#include "mahjong/features/cups/qrk_manager.h"
#include "mahjong/features/cups/weva_manager.h"
#include "mahjong/features/hub/match_collection_manager.h"
#include "platform/ui/widgets/toggle_group.h"

namespace Halmora {

using namespace Platform;

void CupWindow::OnCreate() {
    CompetitionWindow::OnCreate();
    isQRK = MatchCollectionManager::Instance()->matchName == QRKManager::kName;
}

Ref<CupManager> CupWindow::Cup() const {
    if (isQRK) return QRKManager::Instance();
    return WEVAManager::Instance();
}

void CupWindow::OpenTabs(NodeName parent, const std::string& windowName, const std::string& type,
                         const std::vector<Tab>& tabs, const std::string& selected) {
    CommonLeftTabHostData data;
    if (Item(parent)) data.group = GetUIComponent<ToggleGroup>(parent);
    data.selectIndex = selected;
    data.type = type;
    // The tabs share group, type and selected key; only index and name change.
    for (const Tab& tab : tabs) {
        data.index = tab.key;
        data.name = tab.name;
        OpenInto(parent, windowName, Value(data));
    }
}

}  // namespace Halmora
