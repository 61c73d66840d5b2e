#include "app/wiring/wiring.h"

namespace Halmora {

void WireBoot() {}

}  // namespace Halmora
