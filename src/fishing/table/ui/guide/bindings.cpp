/*
 * Describes the guide mask and the click overlays to the platform, handing the function that does
 * so to a static Bindings object.
 */
#include "fishing/table/ui/guide/guide_clicks.h"
#include "fishing/table/ui/guide/ui_simple_guide_mask.h"
#include "platform/core/describe.h"

namespace Fish {
namespace {

using namespace Platform;

void DescribeGuides() {
    Describe<UISimpleGuideMask, Graphic>("UISimpleGuideMask").Field("HoleRect", &UISimpleGuideMask::HoleRect);

    Describe<GuidePostEvent, Component>("GuidePostEvent");
    Describe<GuidePostEventCommon, Component>("GuidePostEventCommon");
    // Its base is GuidePostEventCommon, described just above, so only the added field is listed.
    Describe<UIEventPost, GuidePostEventCommon>("UIEventPost").Field("_moduleObj", &UIEventPost::_moduleObj);
    // Each event has two entries here: a call list, raised first, and a handler chain.
    Describe<GuideClickButton, Component>("GuideClickButton")
        .Field("downCalls", &GuideClickButton::downCalls)
        .Field("upCalls", &GuideClickButton::upCalls)
        .Field("exitCalls", &GuideClickButton::exitCalls)
        .State("OnDownHandler", &GuideClickButton::OnDownHandler)
        .State("OnUpHandler", &GuideClickButton::OnUpHandler)
        .State("OnExitHandler", &GuideClickButton::OnExitHandler);
}

const Bindings kBindings(DescribeGuides);

}  // namespace
}  // namespace Fish
