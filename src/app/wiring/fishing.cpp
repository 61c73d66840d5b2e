#include "app/wiring/wiring.h"

namespace Halmora {

void WireFishing() {}

}  // namespace Halmora
