/*
 * Passes the quit on to the SDK, and closes the window by its name, not through a reference.
 */
#include "mahjong/hall/widgets/exit_confirm_dialog.h"

#include "framework/ui/ui_manager.h"
#include "net/native/sdk_manager.h"

namespace Halmora {

void ExitConfirmDialog::ExitGame() { SDKManager::Instance()->Quit(); }

void ExitConfirmDialog::Close() { VelKit::UIManager::DestroyUI(std::string("ExitConfirmDialog")); }

}  // namespace Halmora
