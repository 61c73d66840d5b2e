/*
 * Describes a rectangle of a texture and moves it into an atlas when one is there. The move
 * happens inside `GetTexture`, which may replace the texture, the area and the quad, so methods
 * that need the final place call it before they read `area`. `Join` does the move, whether the
 * atlas was found at once or a listener delivers it later.
 */
#include "platform/render/sprite.h"

#include "platform/render/mesh.h"
#include "platform/render/sprite_atlas.h"

namespace Platform {
namespace {

int bindingRevision = 0;

}  // namespace

Sprite::Sprite(Ref<Texture> texture, Rect area, Vec2 pivot, float pixelsPerUnit, Vec4 border)
    : texture(std::move(texture)), area(area), pivot(pivot), pixelsPerUnit(pixelsPerUnit), border(border) {
    // The parameter `texture` has been moved from, so the member must be named with `this`.
    name = Require(this->texture, "A sprite's texture").name;
    // Written as a negation so that NaN is refused too.
    if (!(pixelsPerUnit > 0)) throw ArgumentError("A sprite cannot have {} pixels to the unit", pixelsPerUnit);
}

Sprite::Sprite(const Ref<Texture>& texture) : Sprite(texture, Rect::FromCorners(Vec2(0), texture->Size())) {}

Sprite::~Sprite() = default;

int Sprite::BindingRevision() { return bindingRevision; }

const Ref<Texture>& Sprite::GetTexture() {
    if (awaitedAtlas.empty()) return texture;
    if (const auto loaded = SpriteAtlas::Find(awaitedAtlas)) {
        Join(loaded);
    } else if (!std::exchange(hasAsked, true)) {
        // `hasAsked` is already set here, so a sprite asks once, even if the answer comes during
        // the call.
        const SpriteAtlas::Answer answer(this, &Sprite::Join);
        // The tag is copied because `Join` clears `awaitedAtlas`, perhaps while listeners still
        // read it.
        SpriteAtlas::Requested().CallGuarded("asking for an atlas", std::string(awaitedAtlas), answer);
    }
    return texture;
}

void Sprite::Join(const Ref<SpriteAtlas>& given) {
    if (!given || awaitedAtlas.empty()) return;
    // Cleared even when the atlas lacks this name: the sprite then keeps its own picture and stops
    // looking.
    awaitedAtlas.clear();
    const Ref<Sprite> packed = given->GetSprite(name);
    if (!packed) return;
    atlas = given;
    texture = packed->texture;
    area = packed->area;
    quad = nullptr;
    ++bindingRevision;
}

Rect Sprite::Area() {
    GetTexture();
    return area;
}

Vec4 Sprite::OuterUv() {
    const Vec2 size = GetTexture()->Size();
    return {area.Min() / size, area.Max() / size};
}

Vec4 Sprite::InnerUv() {
    const Vec2 size = GetTexture()->Size();
    return {(area.Min() + Vec2(border.x, border.y)) / size, (area.Max() - Vec2(border.z, border.w)) / size};
}

Vec2 Sprite::Size() const { return area.Size(); }

Bounds Sprite::GetBounds() const {
    const Vec2 size = Size() / pixelsPerUnit;
    // At 100 pixels to the unit, 200 x 100 pixels with the pivot (0, 0) give the centre (1, 0.5)
    // and half sizes of the same numbers.
    return {Vec3((0.5f - pivot) * size, 0), Vec3(size / 2.f, 0)};
}

const Ref<Mesh>& Sprite::Quad() {
    // Must come before the test of `quad`, since joining an atlas here discards the old one.
    const Vec4 uv = OuterUv();
    if (quad) return quad;
    MeshData data = Mesh::Quad()->Data();
    const Bounds bounds = GetBounds();
    for (Vec3& position : data.positions) position = bounds.center + position * bounds.Size();
    for (Vec2& corner : data.uv) corner = glm::mix(Vec2(uv.x, uv.y), Vec2(uv.z, uv.w), corner);
    quad = Make<Mesh>(std::move(data));
    return quad;
}

}  // namespace Platform
