#pragma once

#include <string>

#include "platform/render/texture.h"

namespace Platform {

class Mesh;
class SpriteAtlas;

/// A rectangle of a texture, with a pivot and the borders of a sliced image.
class Sprite : public GraphicsAsset {
public:
    /// `area` is in the texture's pixels, and `pivot` a fraction of it.
    Sprite(Ref<Texture> texture, Rect area, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100, Vec4 border = {});
    /// The whole texture, with the pivot in the middle.
    explicit Sprite(const Ref<Texture>& texture);
    ~Sprite() override;

    /// The texture to draw with. A sprite that belongs to an atlas moves into it here: when the atlas is not loaded,
    /// the first call asks for it (`SpriteAtlas::Requested`), and until it comes the sprite draws its own picture.
    const Ref<Texture>& GetTexture();
    /// Where it lies in that texture, in pixels.
    Rect Area();
    /// The same as texture coordinates (left, bottom, right, top), and the part of it inside the borders.
    Vec4 OuterUv();
    Vec4 InnerUv();

    /// Grows when any sprite moves into an atlas. Whoever keeps texture coordinates reads them again then.
    static int BindingRevision();

    Vec2 Size() const;  ///< In pixels.
    Vec2 Pivot() const { return pivot; }
    Vec4 Border() const { return border; }  ///< Left, bottom, right and top, in pixels.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    Bounds GetBounds() const;  ///< In world units, about the pivot.

    /// The quad that a sprite renderer draws.
    const Ref<Mesh>& Quad();

    /// Says that the atlas with this tag holds a sprite of the same name.
    void SetAtlasTag(std::string tag) { awaitedAtlas = std::move(tag); }

private:
    friend class SpriteAtlas;

    void Join(const Ref<SpriteAtlas>& given);

    Ref<Texture> texture;
    Rect area;
    Vec2 pivot;
    float pixelsPerUnit;
    Vec4 border;
    Ref<Mesh> quad;
    std::string awaitedAtlas;
    Ref<SpriteAtlas> atlas;  ///< Kept, so that other sprites find it too.
    bool hasAsked = false;
};

}  // namespace Platform
