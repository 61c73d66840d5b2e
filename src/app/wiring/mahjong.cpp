#include "app/wiring/wiring.h"
#include "boot/ports.h"
#include "mahjong/hall/core/hall_boot.h"
#include "mahjong/hall/widgets/tip_dialog.h"
#include "net/ports.h"

namespace Halmora {

void WireMahjong() {
    HallBoot::Instance()->FollowUpdateFlow();
    BootPorts::Get().openTipDialog = TipDialogForHost::Ask;
    NetPorts::Get().backToLogin = [restartUpdateFlow = NetPorts::Get().backToLogin] {
        HallBoot::Instance()->OnLogout();
        restartUpdateFlow();
    };
}

}  // namespace Halmora
