/*
 * Builds a sprite's mesh as a single quad, a grid of nine slices or a partial fill, and tells the
 * layout its preferred size. PopulateMesh chooses: slices if the type allows them and the sprite
 * has a border, then a fill for amounts below 1, else the quad. Fills are worked out in the unit
 * square and mapped to both the drawn area and the texture rectangle, so shape and picture are cut
 * alike.
 */
#include "platform/ui/image.h"

namespace Platform {
namespace {

constexpr float kReferencePixelsPerUnit = 100;

// At 200 pixels per unit this is 0.5, so 64 pixels take 32 canvas units.
float UnitsPerPixel(const Sprite& sprite) { return kReferencePixelsPerUnit / sprite.PixelsPerUnit(); }

Rect ToRect(Vec4 edges) { return Rect::FromCorners({edges.x, edges.y}, {edges.z, edges.w}); }

/// The part of a rectangle that `part` is of the unit square.
Rect PartOf(const Rect& whole, const Rect& part) {
    return Rect::FromCorners(PointIn(whole, part.Min()), PointIn(whole, part.Max()));
}

/// Where the hand of a clock in the middle of the unit square meets its edge.
Vec2 EdgeAt(float degrees) {
    const Vec2 hand(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
    // Dividing by the longer component stretches the hand to the edge: 45 degrees gives the corner
    // (1, 1), and 90 degrees gives (1, 0.5).
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void Image::SetFillAmount(float value) {
    if (std::exchange(fillAmount, Clamp01(value)) != Clamp01(value)) SetVerticesDirty();
}

Ref<Texture> Image::MainTexture() const { return Shown() ? Shown()->GetTexture() : Graphic::MainTexture(); }

void Image::SetNativeSize() {
    if (Shown()) ResizeTo(Shown()->Size() * UnitsPerPixel(*Shown()));
}

LayoutSizes Image::Measure(Axis axis) {
    if (!Shown()) return {};
    const Sprite& shown = *Shown();
    // Indices `axis` and `axis + 2` are the two borders on one axis. A sliced image prefers just
    // their sum, the size at which its middle vanishes.
    const float pixels = IsSliced() ? shown.Border()[axis] + shown.Border()[axis + 2] : shown.Size()[axis];
    return {.min = 0, .preferred = pixels * UnitsPerPixel(shown)};
}

bool Image::IsSliced() const {
    return (type == ImageType::Sliced || type == ImageType::Automatic) && Shown() && Shown()->Border() != Vec4(0);
}

Rect Image::Area() const {
    const Rect rect = GetRectTransform()->GetRect();
    if (!preserveAspect || !Shown()) return rect;
    // The smaller scale makes the whole sprite fit: 200 by 100 in a square of 100 gives scales 0.5
    // and 1, hence 100 by 50. The lower bound of 1 prevents division by zero.
    const Vec2 scale = rect.Size() / glm::max(Shown()->Size(), 1.0f);
    const Vec2 size = Shown()->Size() * std::min(scale.x, scale.y);
    const Vec2 min = -size * GetRectTransform()->Pivot();
    return Rect::FromCorners(min, min + size);
}

void Image::PopulateMesh(MeshBuilder& mesh) {
    // Asking for the texture may move the sprite into its atlas, so that comes before reading where it lies.
    if (Shown()) Shown()->GetTexture();
    if (IsSliced()) return AddSlices(mesh);
    const Rect uv = Shown() ? ToRect(Shown()->OuterUv()) : MeshBuilder::kWholeTexture;
    if (type == ImageType::Filled && fillAmount < 1) return AddFill(mesh, uv);
    mesh.AddQuad(Area(), GetColor(), uv);
}

void Image::AddSlices(MeshBuilder& mesh) const {
    const Rect rect = GetRectTransform()->GetRect();
    const Vec4 border = Shown()->Border() * UnitsPerPixel(*Shown());
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // Borders that do not fit shrink together.
    const Vec2 fit = glm::min(rect.Size() / glm::max(low + high, 1e-3f), 1.0f);
    const Vec2 cuts[] = {rect.Min(), rect.Min() + low * fit, rect.Max() - high * fit, rect.Max()};
    const Rect outer = ToRect(Shown()->OuterUv());
    const Rect inner = ToRect(Shown()->InnerUv());
    const Vec2 uvCuts[] = {outer.Min(), inner.Min(), inner.Max(), outer.Max()};

    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            const auto cell = [&](const Vec2* at) {
                // Four diagonal points describe the whole grid, since x and y are picked from them
                // independently.
                return Rect::FromCorners({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            const Rect area = cell(cuts);
            if (area.width > 0 && area.height > 0 && (fillCenter || x != 1 || y != 1)) {
                mesh.AddQuad(area, GetColor(), cell(uvCuts));
            }
        }
    }
}

void Image::AddFill(MeshBuilder& mesh, const Rect& uv) const {
    if (!(fillAmount > 0)) return;
    const Rect area = Area();
    const auto addPart = [&](const Rect& part) { mesh.AddQuad(PartOf(area, part), GetColor(), PartOf(uv, part)); };
    switch (fillMethod) {
        case FillMethod::FromLeft: return addPart({0, 0, fillAmount, 1});
        case FillMethod::FromRight: return addPart({1 - fillAmount, 0, fillAmount, 1});
        case FillMethod::FromBottom: return addPart({0, 0, 1, fillAmount});
        case FillMethod::FromTop: return addPart({0, 1 - fillAmount, 1, fillAmount});
        case FillMethod::Clockwise:
        case FillMethod::CounterClockwise: break;
    }

    // A fan from the middle, with a spoke to each corner that the sweep passes.
    const auto addPoint = [&](Vec2 at) { return mesh.AddVertex(PointIn(area, at), GetColor(), PointIn(uv, at)); };
    const float sweep = 360 * fillAmount;
    // A counterclockwise fill is the same clockwise sweep moved to end at the start angle: start 0
    // and amount 0.25 run from 270 to 360.
    float angle = Wrap(fillMethod == FillMethod::Clockwise ? fillStartAngle : fillStartAngle - sweep, 360);
    const float end = angle + sweep;
    const int middle = addPoint({0.5f, 0.5f});
    addPoint(EdgeAt(angle));
    // From 270 to 360, the corners up to 225 are skipped, 315 gets a spoke, and 405 is cut to 360,
    // which ends the loop. Corners may pass 360 when the sweep crosses the top.
    for (float corner = 45; angle < end; corner += 90) {
        if (corner <= angle) continue;
        angle = std::min(corner, end);
        const int spoke = addPoint(EdgeAt(angle));
        mesh.AddTriangle(middle, spoke - 1, spoke);
    }
}

void Image::DropReferences() {
    overrideSprite = nullptr;
    Graphic::DropReferences();
}

}  // namespace Platform
