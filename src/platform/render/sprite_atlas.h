#pragma once

#include <string>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/core/ordered_map.h"
#include "platform/render/sprite.h"

namespace Platform {

/// Sprites packed into shared textures, so that they are drawn together. Sprites find it by its tag while it lives.
class SpriteAtlas : public GraphicsAsset {
public:
    using Answer = Delegate<void(const Ref<SpriteAtlas>&)>;

    /// Packs copies of the sprites, which must lie in pixel textures, and keeps them under their names.
    SpriteAtlas(std::string tag, const std::vector<Ref<Sprite>>& sprites);
    ~SpriteAtlas() override;

    /// Raised with the tag of an atlas that a sprite needs and nobody has loaded. A listener may answer at once or
    /// later.
    static Chain<const std::string&, const Answer&>& Requested();

    /// The loaded atlas with this tag, if there is one.
    static Ref<SpriteAtlas> Find(std::string_view tag);

    const std::string& Tag() const { return tag; }
    int SpriteCount() const { return static_cast<int>(sprites.size()); }
    /// Empty when there is none of that name.
    Ref<Sprite> GetSprite(std::string_view spriteName) const;
    std::vector<Ref<Sprite>> GetSprites() const;

private:
    std::string tag;
    OrderedMap<std::string, Ref<Sprite>> sprites;
};

}  // namespace Platform
