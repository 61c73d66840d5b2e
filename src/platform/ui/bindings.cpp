/*
 * Describes the UI's enums, components and mesh types under text names, so that their members can
 * be reached by name, as Tweens::Property does with FindField. One static object at the end hands
 * over the work, which goes from enums through the rect transform and canvases to graphics. Along
 * that path a base class from this list comes before the classes that name it as their base.
 * Stored values are paired with a member pointer and mostly a setter, while derived ones go
 * through functions.
 */
#include "platform/core/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rich_label.h"
#include "platform/ui/shadow.h"

namespace Platform {
namespace {

void DescribeEnums() {
    // The two constants are written without a scope, unlike the enumerators further down.
    DescribeEnum<Axis>("Axis", {{"Horizontal", kHorizontal}, {"Vertical", kVertical}});
    {
        using enum Alignment;
        // The block keeps these names to itself: AnchorPreset has the same nine, and two using
        // enum declarations with equal names cannot share a scope. Names are paired with
        // enumerators instead of numbers, so the pairs stay right if the enum is reordered. The
        // enum's own order still counts, since LeadingShare calculates with it: BottomLeft is 6,
        // which gives 0.5 * (6 % 3) = 0 to the left and 0.5 * (6 / 3) = 1 above.
        DescribeEnum<Alignment>("Alignment", {{"TopLeft", TopLeft},
                                              {"Top", Top},
                                              {"TopRight", TopRight},
                                              {"Left", Left},
                                              {"Center", Center},
                                              {"Right", Right},
                                              {"BottomLeft", BottomLeft},
                                              {"Bottom", Bottom},
                                              {"BottomRight", BottomRight}});
    }
    {
        using enum AnchorPreset;
        // The first nine names match those of Alignment but belong to a different type, so the two
        // tables cannot stand in for each other.
        DescribeEnum<AnchorPreset>("AnchorPreset", {{"TopLeft", TopLeft},
                                                    {"Top", Top},
                                                    {"TopRight", TopRight},
                                                    {"Left", Left},
                                                    {"Center", Center},
                                                    {"Right", Right},
                                                    {"BottomLeft", BottomLeft},
                                                    {"Bottom", Bottom},
                                                    {"BottomRight", BottomRight},
                                                    {"TopEdge", TopEdge},
                                                    {"BottomEdge", BottomEdge},
                                                    {"LeftEdge", LeftEdge},
                                                    {"RightEdge", RightEdge},
                                                    {"Row", Row},
                                                    {"Column", Column},
                                                    {"Fill", Fill}});
    }
    // Qualified in full, because a using enum would bring in an enumerator named Camera and hide
    // the class of that name within the block.
    DescribeEnum<CanvasMode>(
        "CanvasMode", {{"Overlay", CanvasMode::Overlay}, {"Camera", CanvasMode::Camera}, {"World", CanvasMode::World}});
    DescribeEnum<ScaleMode>("ScaleMode", {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                          {"ScaleWithScreen", ScaleMode::ScaleWithScreen}});
    DescribeEnum<ScreenMatch>("ScreenMatch", {{"WidthOrHeight", ScreenMatch::WidthOrHeight},
                                              {"Expand", ScreenMatch::Expand},
                                              {"Shrink", ScreenMatch::Shrink}});
    DescribeEnum<ImageType>("ImageType", {{"Automatic", ImageType::Automatic},
                                          {"Simple", ImageType::Simple},
                                          {"Sliced", ImageType::Sliced},
                                          {"Filled", ImageType::Filled}});
    DescribeEnum<FillMethod>("FillMethod", {{"FromLeft", FillMethod::FromLeft},
                                            {"FromRight", FillMethod::FromRight},
                                            {"FromBottom", FillMethod::FromBottom},
                                            {"FromTop", FillMethod::FromTop},
                                            {"Clockwise", FillMethod::Clockwise},
                                            {"CounterClockwise", FillMethod::CounterClockwise}});
}

// Packs the insets as left, bottom, right, top. The upper offset is negated so that an inset from
// the right or top counts as positive: offsets (10, 20) and (-30, -40) give (10, 20, 30, 40). It
// is the reading half of the margins shorthand, whose writing half is Fill, so order and signs
// must agree with what Fill takes.
Vec4 MarginsOf(RectTransform& rect) { return {rect.OffsetMin(), -rect.OffsetMax()}; }

}  // namespace

void DescribeRectTransform() {
    using R = RectTransform;
    // The five fields are the stored state, and the shorthands are further ways into it. For
    // example, position uses the same setter as anchoredPosition, so writing either has the same
    // effect. In contrast, size and sizeDelta have different accessors and are not
    // interchangeable. The rect has a getter alone, since it follows from the other values.
    Describe<R, Component>("RectTransform")
        .Field("anchorMin", &R::anchorMin, &R::SetAnchorMin)
        .Field("anchorMax", &R::anchorMax, &R::SetAnchorMax)
        .Field("pivot", &R::pivot, &R::SetPivot)
        .Field("anchoredPosition", &R::anchoredPosition, &R::SetAnchoredPosition)
        .Field("sizeDelta", &R::sizeDelta, &R::SetSizeDelta)
        .Shorthand("anchor", &R::Preset, &R::SetAnchorPreset)
        .Shorthand("position", &R::AnchoredPosition, &R::SetAnchoredPosition)
        .Shorthand("size", &R::Size, &R::SetSize)
        .Shorthand("margins", &MarginsOf, &R::Fill)
        .Shorthand("offsetMin", &R::OffsetMin, &R::SetOffsetMin)
        .Shorthand("offsetMax", &R::OffsetMax, &R::SetOffsetMax)
        .Property("anchoredPosition3D", &R::AnchoredPosition3D, &R::SetAnchoredPosition3D)
        .Property("rect", &R::GetRect)
        .Method("SetSizeAlong", &R::SetSizeAlong)
        .Method("WorldCorners",
                [](R& self) {
                    // Kept in a local so that begin and end belong to the same container; two
                    // calls could return two separate temporaries. The corners are then copied
                    // into a vector, which stays valid after the call.
                    const auto corners = self.WorldCorners();
                    return std::vector<Vec3>(corners.begin(), corners.end());
                })
        .Method("ScreenToWorld", &R::ScreenToWorld, {Value()})
        .Method("ScreenToLocal", &R::ScreenToLocal, {Value()})
        .Method("ContainsScreenPoint", &R::ContainsScreenPoint, {Value()})
        .StaticMethod("WorldToScreen", &R::WorldToScreen, {Value()})
        .StaticMethod("Of", &R::Of);
    // Described here, ahead of the canvases and graphics, because many of those name it as their
    // base.
    Describe<UiComponent, Component>("UiComponent").Property("rectTransform", &UiComponent::GetRectTransform);
}

// Must stay outside the unnamed namespace: Canvas befriends the function of this name in Platform,
// and a namesake with internal linkage would have no access to the private fields whose addresses
// are taken here.
void DescribeCanvases() {
    // The fields show what this canvas itself stores, while Mode, WorldCamera, PlaneDistance and
    // ScaleFactor ask the root. A nested canvas set to World under an overlay root thus holds
    // World in its field, though Mode gives Overlay. The setters matter too: most of them refit
    // the canvas or invalidate the draw list, and SetScaleFactor throws unless the value is above
    // 0. The rectTransform is described again because Canvas derives from Drawable, not from
    // UiComponent.
    Describe<Canvas, Drawable>("Canvas")
        .Field("mode", &Canvas::mode, &Canvas::SetMode)
        .Field("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
        .Field("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Field("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor)
        .Field("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Field("shaderChannels", &Canvas::shaderChannels, &Canvas::SetShaderChannels)
        .Property("root", &Canvas::Root)
        .Property("eventCamera", &Canvas::EventCamera)
        .Property("rectTransform", &Canvas::GetRectTransform)
        .StaticMethod("UpdateAll", &Canvas::UpdateAll);
    // This scaleFactor is the scaler's own, separate from the one in Canvas. While the scaler is
    // enabled, Canvas::Fit asks it for a scale and overwrites the canvas's value with the answer.
    Describe<CanvasScaler, UiComponent>("CanvasScaler")
        .Field("scaleMode", &CanvasScaler::scaleMode, &CanvasScaler::SetScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution)
        .Field("screenMatch", &CanvasScaler::screenMatch, &CanvasScaler::SetScreenMatch)
        .Field("match", &CanvasScaler::match, &CanvasScaler::SetMatchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor);
    // Here alpha is a stored field, whereas Graphic offers it as a property; Tweens::Fade works
    // with both because it uses the Alpha and SetAlpha functions.
    Describe<CanvasGroup, UiComponent>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
    // Adds no members of its own, but is still described so that its name and base are known.
    Describe<GraphicRaycaster, UiComponent>("GraphicRaycaster");
    Describe<Mask, UiComponent>("Mask").Field("showGraphic", &Mask::showGraphic, &Mask::SetShowGraphic);
    Describe<RectMask, UiComponent>("RectMask");
}

void DescribeGraphics() {
    // Of the fields in this file, raycastTarget alone has no setter, so writing it runs no code of
    // Graphic. The others pass through setters, which gives the graphic a chance to react. Both
    // mainTexture and canvas have just a getter here.
    Describe<Graphic, UiComponent>("Graphic")
        .Field("color", &Graphic::color, &Graphic::SetColor)
        .Field("material", &Graphic::material, &Graphic::SetMaterial)
        .Field("maskable", &Graphic::maskable, &Graphic::SetMaskable)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Property("mainTexture", &Graphic::MainTexture)
        .Property("canvas", &Graphic::GetCanvas)
        .Method("SetNativeSize", &Graphic::SetNativeSize)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetAllDirty", &Graphic::SetAllDirty);
    // The sprite is a stored field, while overrideSprite goes through a pair of functions with no
    // member pointer.
    Describe<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite, &Image::SetSprite)
        .Field("type", &Image::type, &Image::SetType)
        .Field("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Field("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Field("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Field("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Field("fillStartAngle", &Image::fillStartAngle, &Image::SetFillStartAngle)
        .Property("overrideSprite", &Image::OverrideSprite, &Image::SetOverrideSprite);
    Describe<RawImage, Graphic>("RawImage")
        .Field("texture", &RawImage::texture, &RawImage::SetTexture)
        .Field("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);
    // The lineCount is taken from the layout and not from the text, so reading it asks for the
    // layout first. The size is cast because the container counts in an unsigned type.
    Describe<Label, Graphic>("Label")
        .Field("text", &Label::text, &Label::SetText)
        .Field("font", &Label::font, &Label::SetFont)
        .Field("fontSize", &Label::fontSize, &Label::SetFontSize)
        .Field("fontStyle", &Label::fontStyle, &Label::SetFontStyle)
        .Field("alignment", &Label::alignment, &Label::SetAlignment)
        .Field("lineSpacing", &Label::lineSpacing, &Label::SetLineSpacing)
        .Field("richText", &Label::richText, &Label::SetRichText)
        .Field("wrap", &Label::wrap, &Label::SetWrap)
        .Field("truncate", &Label::truncate, &Label::SetTruncate)
        .Field("bestFit", &Label::bestFit, &Label::SetBestFit)
        .Field("minSize", &Label::minSize, &Label::SetMinSize)
        .Field("maxSize", &Label::maxSize, &Label::SetMaxSize)
        .Property("preferredWidth", &Label::PreferredWidth)
        .Property("preferredHeight", &Label::PreferredHeight)
        .Property("lineCount", [](Label& self) { return static_cast<int>(self.GetLayout().Lines().size()); });
    // Builds on Label, so text, font and the other label members need no second entry.
    Describe<RichLabel, Label>("RichLabel")
        .Property("characterCount", &RichLabel::CharacterCount)
        .Method("LinkAt", &RichLabel::LinkAt, {Value()})
        .Method("TintCharacters", &RichLabel::TintCharacters);

    // Unlike the components around it, this type is given no base, and it lets nothing but its
    // vertex count be read by name.
    Describe<MeshBuilder>("MeshBuilder").Property("vertexCount", &MeshBuilder::VertexCount);
    Describe<MeshModifier, UiComponent>("MeshModifier").Method("ModifyMesh", &MeshModifier::ModifyMesh);
    Describe<Shadow, MeshModifier>("Shadow")
        .Field("color", &Shadow::color, &Shadow::SetColor)
        .Field("distance", &Shadow::distance, &Shadow::SetDistance);
    // Adds nothing to Shadow, from which its color and distance come.
    Describe<Outline, Shadow>("Outline");
}

// The work is handed over when this static object is constructed, during static initialisation.
// The calls are ordered: UiComponent is described by the second one, before the third and fourth
// name it as a base. Statics in different source files have no fixed order among themselves, so
// nothing here should depend on another file's.
static const Bindings kBindings([] {
    DescribeEnums();
    DescribeRectTransform();
    DescribeCanvases();
    DescribeGraphics();
});

}  // namespace Platform
