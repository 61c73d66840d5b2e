/*
 * Describes the hub's two window classes to the platform, each by name and with HostUIBase as its
 * base.
 */
#include "mahjong/features/hub/match_collection_view.h"
#include "platform/core/describe.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

void DescribeHub() {
    Describe<MatchCollectionView, HostUIBase>("MatchCollectionView");
    Describe<MatchCollectionCell, HostUIBase>("MatchCollectionCell");
}

const Bindings kBindings(DescribeHub);

}  // namespace

}  // namespace Halmora
