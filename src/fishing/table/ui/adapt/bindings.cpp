/*
 * Describes the screen, canvas and effect components to the platform by name, each with its base
 * and the fields it exposes. The description function is handed to a static Bindings object.
 */
#include "fishing/table/space/ui.h"
#include "fishing/table/space/view.h"
#include "fishing/table/ui/adapt/adapter.h"
#include "fishing/table/ui/adapt/canvas_adapters.h"
#include "fishing/table/ui/adapt/effect_adapters.h"
#include "platform/core/describe.h"

namespace Fish {
namespace {

using namespace Platform;

void DescribeAdapters() {
    Describe<View, Component>("View");
    Describe<UI, Component>("UI");

    // HDAdapter and UIBg derive from CanvasFollower, which is not described here, so they name
    // Component instead.
    Describe<CanvasAdapter, Component>("CanvasAdapter");
    Describe<HDAdapter, Component>("HDAdapter");
    Describe<UIBg, Component>("UIBg");
    Describe<UISafeArea, Component>("UISafeArea").Field("Backgrounds", &UISafeArea::Backgrounds);
    Describe<Adapter, Component>("Adapter");

    Describe<ParticleScreenAdapter, Component>("ParticleScreenAdapter")
        .Field("IsPortrait", &ParticleScreenAdapter::IsPortrait);
    Describe<ParticleMask, Mask>("ParticleMask");
    Describe<UISkeletonAdapt, Component>("UISkeletonAdapt");
    Describe<UISkeletonAdaptLoading, Component>("UISkeletonAdaptLoading");
}

const Bindings kBindings(DescribeAdapters);

}  // namespace
}  // namespace Fish
