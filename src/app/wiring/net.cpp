#include "app/wiring/wiring.h"

namespace Halmora {

void WireNet() {}

}  // namespace Halmora
