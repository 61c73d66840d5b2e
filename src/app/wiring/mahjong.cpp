#include "app/wiring/wiring.h"
#include "mahjong/hall/core/hall_boot.h"
#include "net/ports.h"

namespace Halmora {

void WireMahjong() {
    HallBoot::Instance()->FollowUpdateFlow();
    NetPorts::Get().backToLogin = [restartUpdateFlow = NetPorts::Get().backToLogin] {
        HallBoot::Instance()->OnLogout();
        restartUpdateFlow();
    };
}

}  // namespace Halmora
