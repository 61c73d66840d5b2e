#include "app/wiring/wiring.h"

namespace Halmora {

void WireFramework() {}

}  // namespace Halmora
