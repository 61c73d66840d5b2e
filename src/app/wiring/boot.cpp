/*
 * Fills the boot code's post-processing port with the presentation layer's functions; switching
 * off a camera that has no such layer does nothing.
 */
#include "app/wiring/wiring.h"
#include "boot/ports.h"
#include "presentation/render/screen/post_processing.h"

namespace Halmora {

void WireBoot() {
    BootPorts::PostProcessing& postProcessing = BootPorts::Get().postProcessing;
    postProcessing.reset = &PostProcessLayer::ResetStack;
    postProcessing.switchOff = [](const Ref<SceneObject>& camera) {
        if (const auto layer = camera->GetComponent<PostProcessLayer>()) layer->SetEnabled(false);
    };
}

}  // namespace Halmora
