#include "app/wiring/wiring.h"
#include "framework/ports.h"
#include "presentation/media/new_web_ui.h"

namespace Halmora {

void WirePresentation() { VelKit::FrameworkPorts::Get().openWebView = &NewWebUI::Open; }

}  // namespace Halmora
