/*
 * Describes TouchEngine to the platform as a component, through a Bindings object built during
 * static initialisation.
 */
#include "fishing/table/touch/touch_engine.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

void DescribeTouches() { Describe<TouchEngine, Component>("TouchEngine"); }

const Bindings kBindings(DescribeTouches);

}  // namespace
}  // namespace Fish
