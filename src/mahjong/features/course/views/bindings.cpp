/*
 * Describes the course window, its two list panels and their buttons to the platform under string
 * names, together with the button styles that are supplied as fields.
 */
#include "mahjong/features/course/views/baodian_view.h"
#include "platform/core/describe.h"

namespace Halmora {

using namespace Platform;
using VelKit::HostUIBase;

void DescribeCourseViews() {
    Describe<BaodianView, HostUIBase>("BaodianView");
    Describe<BaodianSections, HostUIBase>("BaodianSections");
    Describe<BaodianLevels, HostUIBase>("BaodianLevels");
    // The three lists are read with the same index, BtnType, so each needs an entry for every
    // style in use.
    Describe<BaodianSectionBtn, HostUIBase>("BaodianSectionBtn")
        .Field("BtnBgs", &BaodianSectionBtn::BtnBgs)
        .Field("TitleColors", &BaodianSectionBtn::TitleColors)
        .Field("SubTitleColors", &BaodianSectionBtn::SubTitleColors);
    Describe<BaodianLevelBtn, HostUIBase>("BaodianLevelBtn").Field("BtnBgs", &BaodianLevelBtn::BtnBgs);
}

static const Bindings kBindings(DescribeCourseViews);

}  // namespace Halmora
