/*
 * Registers the mesh graphics and their members with the platform under string names. Each block
 * ties a name to a member pointer, so renaming a C++ member means a change here, while the string
 * can stay as it is. The namespace-scope constant at the end hands the function over during static
 * initialisation, and nothing here calls it directly.
 */
#include "framework/ui/graphics/custom_image.h"
#include "framework/ui/graphics/custom_text.h"
#include "framework/ui/graphics/outline_ext.h"
#include "framework/ui/graphics/polygon_image.h"
#include "platform/core/describe.h"

namespace VelKit {

using namespace Platform;

namespace {

void DescribeMeshGraphics() {
    Describe<PolygonImageEdge>("PolygonImageEdge")
        .Constructor<>()
        .Field("m_Weights", &PolygonImageEdge::m_Weights)
        .State("Weights", &PolygonImageEdge::m_Weights)
        .Property("EdgeCount", &PolygonImageEdge::EdgeCount);
    // The texture comes with its setter, but edgeWeights is the bare pointer: assigning it marks
    // no vertices dirty, so the new shape waits until something else causes a rebuild.
    Describe<PolygonImage, Graphic>("PolygonImage")
        .Field("texture", &PolygonImage::m_Texture, &PolygonImage::SetTexture)
        .Field("edgeWeights", &PolygonImage::edgeWeights)
        .Method("SetPolygonValue", &PolygonImage::SetPolygonValue)
        .Method("SetPolygonList", &PolygonImage::SetPolygonList);
    Describe<CustomImage, Image>("CustomImage").Property("Polygon", &CustomImage::Polygon);
    Describe<CustomText, Label>("CustomText").Method("SetVerticesDirty", &CustomText::SetVerticesDirty);
    Describe<OutlineExt, Component>("OutlineExt")
        .Field("OutlineColor", &OutlineExt::OutlineColor)
        .Field("OutlineWidth", &OutlineExt::OutlineWidth)
        .Field("OutlineSharpening", &OutlineExt::OutlineSharpening)
        .Field("Shadow", &OutlineExt::Shadow)
        .Field("ShadowOffset", &OutlineExt::ShadowOffset)
        .Field("ShadowColor", &OutlineExt::ShadowColor)
        .Field("ShaderExt", &OutlineExt::ShaderExt)
        .Method("Refresh", &OutlineExt::Refresh)
        .Method("EnableAdditionalShaderChannels", &OutlineExt::EnableAdditionalShaderChannels);
}

const Bindings kBindings(DescribeMeshGraphics);

}  // namespace
}  // namespace VelKit
