/*
 * Registers two groups of types with the platform's description system under fixed names.
 * DescribeLine lists plain fields, while the rates and offsets of the distortions go through
 * helper templates that pair a member with its setter, so that a write through the description
 * also rebuilds the mesh. The Bindings objects at the end receive both functions; nothing else
 * here calls them.
 */
#include "platform/core/describe.h"
#include "presentation/render/geometry/line_renderer_extension.h"
#include "presentation/render/geometry/ui_distortions.h"

using namespace Platform;

namespace Halmora {
namespace {

void DescribeLine() {
    DescribeEnum<ShakeType>("ShakeType", {{"Random", ShakeType::Random}, {"Sin", ShakeType::Sin}});
    // These need no setters: the extension reads them again in its updates, except NumberOfPoints,
    // which waits for the next OnEnable.
    Describe<LineRendererExtension, Component>("LineRendererExtension")
        .Field("NumberOfPoints", &LineRendererExtension::NumberOfPoints)
        .Field("UseWorldSpace", &LineRendererExtension::UseWorldSpace)
        .Field("LengthInDirection", &LineRendererExtension::LengthInDirection)
        .Field("LineFollowSpeed", &LineRendererExtension::LineFollowSpeed)
        .Field("LineFollowSpeedCurve", &LineRendererExtension::LineFollowSpeedCurve)
        .Field("LineConstraint", &LineRendererExtension::LineConstraint)
        .Field("UseShaking", &LineRendererExtension::UseShaking)
        .Field("ShakingType", &LineRendererExtension::ShakingType)
        .Field("ShakingSpeed", &LineRendererExtension::ShakingSpeed)
        .Field("ShakingSinDirection", &LineRendererExtension::ShakingSinDirection)
        .Field("ShakingRandomRange", &LineRendererExtension::ShakingRandomRange)
        .Field("ShakingAmplitudeCurve", &LineRendererExtension::ShakingAmplitudeCurve);
}

// The member pointer is a template argument, so each rate gets a SetRate function of its own and
// no pointer has to be stored.
template <float UIImagePerspective::*rate>
void DescribeRate(std::string_view name) {
    Extend<UIImagePerspective>().Field(name, rate, &UIImagePerspective::SetRate<rate>);
}

template <Vec3 UISkewText::*offset>
void DescribeOffset(std::string_view field, std::string_view property) {
    // Field and property share this setter, so a write under either name has the mesh rebuilt. The
    // getter needs no capture, as the offset is a template argument.
    const auto set = &UISkewText::SetOffset<offset>;
    Extend<UISkewText>()
        .Field(field, offset, set)
        .Property(
            property, [](UISkewText& self) { return self.*offset; }, set);
}

void DescribeDistortions() {
    Describe<UIImagePerspective, MeshModifier>("UIImagePerspective")
        .Field("m_SplitCount", &UIImagePerspective::m_SplitCount);
    DescribeRate<&UIImagePerspective::m_DeltaRateBottomLeft>("m_DeltaRateBottomLeft");
    DescribeRate<&UIImagePerspective::m_DeltaRateBottomRight>("m_DeltaRateBottomRight");
    DescribeRate<&UIImagePerspective::m_DeltaRateUpLeft>("m_DeltaRateUpLeft");
    DescribeRate<&UIImagePerspective::m_DeltaRateUpRight>("m_DeltaRateUpRight");

    // The description comes before the helpers, which extend it.
    Describe<UISkewText, Label>("UISkewText").Method("GetOffsetVector", &UISkewText::GetOffsetVector);
    DescribeOffset<&UISkewText::offsetLeftButtom>("offsetLeftButtom", "OffsetLeftButtom");
    DescribeOffset<&UISkewText::offsetRightButtom>("offsetRightButtom", "OffsetRightButtom");
    DescribeOffset<&UISkewText::offsetLeftTop>("offsetLeftTop", "OffsetLeftTop");
    DescribeOffset<&UISkewText::offsetRightTop>("offsetRightTop", "OffsetRightTop");
}

const Bindings kBindings[] = {Bindings(DescribeLine), Bindings(DescribeDistortions)};

}  // namespace
}  // namespace Halmora
