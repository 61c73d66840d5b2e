#include "app/wiring/wiring.h"
#include "platform/render/render_settings.h"

namespace Halmora {

void WirePlatform() { Platform::SortingLayers::Define({"Popup", "MessageBox"}); }

}  // namespace Halmora
