#pragma once

#include "platform/render/sprite_renderer.h"
#include "presentation/render/vocabulary.h"

/// Shadows of flat scenes, which lie one unit behind their casters.
namespace Halmora {

/// Keeps its object, a shadow, beside a caster.
class ShadowAdapt : public Component {
public:
    /// The scene's factors for the offset (x and y) and the scale (w) of every such shadow.
    static inline Vec4 shadowOffsetSign{1};

    void OnLateUpdate() override;

    Vec3 shadowOffset{0.5f, 0.5f, 1};  ///< The z is its scale.
    Ref<SceneObject> transCaster;
};

/// Sets the direction of a scene's drop shadows, for `ShadowAdapt` and for shaders.
class SetGlobalShadowOffset : public Component {
public:
    void OnCreate() override;

    Vec4 SceneShadowOffset{1};
};

/// Beside a sprite renderer: shows a tinted copy of the sprite on a sibling, "shadow", which outlives the component.
class SpriteShadow : public Component {
public:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Material> shadowMaterial;
    Color shadowColor = Color::Black();
    Vec2 shadowOffset{0.5f};

private:
    Ref<Platform::SpriteRenderer> renderCaster;
    Ref<Platform::SpriteRenderer> renderShadow;
};

}  // namespace Halmora
