#include "app/wiring/wiring.h"
#include "net/serve_framework.h"

namespace Halmora {

void WireFramework() { ServeFramework(); }

}  // namespace Halmora
