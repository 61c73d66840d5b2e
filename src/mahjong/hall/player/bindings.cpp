/*
 * Opens the red dot record and four methods of its manager to the scripts. The quoted names are
 * what scripts see, so renaming a C++ member leaves them unchanged.
 */
#include "framework/core/describe_singleton.h"
#include "mahjong/hall/player/mj_red_point_manager.h"
#include "platform/scene/scene_object.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

void DescribeRedDots() {
    Describe<RedDotData>("RedDotData").Field("showType", &RedDotData::showType).Field("count", &RedDotData::count);
    DescribeSingleton<MJRedPointManager>("MJRedPointManager")
        .Method("GetRedDotData", &MJRedPointManager::GetRedDotData)
        .Method("CreateRedUI", &MJRedPointManager::CreateRedUI)
        .Method("sendRedDotInfo", &MJRedPointManager::sendRedDotInfo)
        .Method("sendRedDotClick", &MJRedPointManager::sendRedDotClick);
}

// Constructed during static initialisation; no code outside this namespace can name
// `DescribeRedDots`.
const Bindings kBindings(DescribeRedDots);

}  // namespace

}  // namespace Halmora
