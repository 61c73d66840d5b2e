/*
 * Describes the tutorial overlays to the platform by string name. The members that come from
 * GuideHole are written once, in a template, and added to each class's own description.
 * BGPassEvent has no hole, so it is described directly.
 */
#include "framework/ui/guides/guides.h"
#include "platform/core/describe.h"
#include "platform/ui/canvas.h"

namespace VelKit {

using namespace Platform;

namespace {

template <class Self, class Base>
Description<Self> DescribeGuide(const char* name) {
    auto description = Describe<Self, Base>(name);
    description.State("center", &Self::center)
        .State("width", &Self::width)
        .State("height", &Self::height)
        .State("target", &Self::target)
        .Method("Guide", &Self::Guide)
        .Method("GuideCircle", &Self::GuideCircle)
        .Method("GuideCircleRect", &Self::GuideCircleRect);
    return description;
}

void DescribeGuides() {
    // The material is added class by class, because RectGuideMask has no such field and works on
    // its own image's material.
    DescribeGuide<GuideBase, Component>("GuideBase").State("material", &GuideBase::material);
    DescribeGuide<RectGuide, Component>("RectGuide")
        .State("material", &RectGuide::material)
        .Method("OnPointerClick", &RectGuide::OnPointerClick);
    // The two nulls match the two callbacks, both of which OnPointerClick tests before calling.
    DescribeGuide<RectGuideMask, Image>("RectGuideMask")
        .State("clickCall", &RectGuideMask::clickCall)
        .State("maskCall", &RectGuideMask::maskCall)
        .Method("SetClickCall", &RectGuideMask::SetClickCall, {nullptr, nullptr})
        .Method("SetCanTouch", &RectGuideMask::SetCanTouch)
        .Method("OnPointerClick", &RectGuideMask::OnPointerClick);
    Describe<BGPassEvent, Component>("BGPassEvent").Field("NotIncludeStr", &BGPassEvent::NotIncludeStr);
}

const Bindings kBindings(DescribeGuides);

}  // namespace
}  // namespace VelKit
