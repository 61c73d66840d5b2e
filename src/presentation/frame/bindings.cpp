/*
 * Registers the frame components with the platform's type descriptions during static
 * initialisation.
 */
#include "platform/core/describe.h"
#include "presentation/frame/manual_update.h"
#include "presentation/frame/sorting_node.h"

namespace Halmora {
namespace {

using namespace Platform;

void DescribeFrameServices() {
    Describe<ManualUpdateBehaviour, Component>("ManualUpdateBehaviour");
    Describe<ManualUpdateManager, Component>("ManualUpdateManager");
    Describe<SortingNode, Component>("SortingNode").Field("needTouch", &SortingNode::needTouch);
    // The flag belongs to the class, so it is described as a static field and needs no manager at
    // hand.
    Describe<SortingNodeManager, Component>("SortingNodeManager")
        .StaticField("needSorting", &SortingNodeManager::needSorting);
}

const Bindings kBindings(DescribeFrameServices);

}  // namespace
}  // namespace Halmora
