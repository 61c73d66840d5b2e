#include "app/wiring/wiring.h"

namespace Halmora {

void WirePresentation() {}

}  // namespace Halmora
