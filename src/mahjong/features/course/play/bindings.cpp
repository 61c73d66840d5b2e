/*
 * Describes the course's play components to the platform under string names, with the fields and
 * methods that are reached by name.
 */
#include "mahjong/features/course/play/baodian_tiles.h"
#include "mahjong/features/course/play/baodian_tiles_special.h"
#include "mahjong/features/course/play/tiles.h"
#include "platform/core/describe.h"

namespace Halmora {

using namespace Platform;
using VelKit::HostUIBase;

void DescribeCoursePlay() {
    Describe<MjModelUI, HostUIBase>("MjModelUI").Field("CardObject", &MjModelUI::CardObject);
    Describe<BaodianTileTrunk, Component>("BaodianTileTrunk");
    Describe<BaodianAnswerItem, HostUIBase>("BaodianAnswerItem");
    Describe<BaodianTiles, HostUIBase>("BaodianTiles");
    // The template binds its buttons to OnRePlay and OnNext by these strings, so a rename has to
    // be made there as well.
    Describe<BaodianTilesSpecial, HostUIBase>("BaodianTilesSpecial")
        .Field("LevelModels", &BaodianTilesSpecial::LevelModels)
        .Method("OnRePlay", &BaodianTilesSpecial::OnRePlay)
        .Method("OnNext", &BaodianTilesSpecial::OnNext);
}

static const Bindings kBindings(DescribeCoursePlay);

}  // namespace Halmora
