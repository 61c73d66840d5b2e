#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/render/texture.h"

namespace Platform {

/// A flat figure of bones that carry pieces of one picture, with its clips: a ".skeleton" file. Units are pixels.
class Skeleton : public Object {
public:
    struct Bone {
        std::string name;
        int parent = -1;  ///< An earlier bone.
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
        Color color = Color::White();
        bool active = true;
        Rect area;         ///< The piece of the texture that it carries, if any.
        Vec2 pivot{0.5f};  ///< The point of that piece that lies on the bone.
    };

    /// Throws when the JSON is malformed or names a bone that does not exist.
    static Ref<Skeleton> Read(const Json& json, AssetSource* source = nullptr);

    /// -1, and empty, when there is none.
    int FindBone(std::string_view name) const;
    Ref<AnimationClip> FindClip(std::string_view name) const;

    Ref<Texture> texture;
    std::vector<Bone> bones;  ///< From back to front.
    std::vector<Ref<AnimationClip>> clips;
};

}  // namespace Platform
