/*
 * Places the shadows of flat scenes in two independent ways. `SetGlobalShadowOffset` writes the
 * scene's factors once, to a shader global and to the static that each `ShadowAdapt` reads in its
 * late update. `SpriteShadow` uses neither: it builds its own sibling at the start, then copies
 * position and sprite to it in each late update.
 */
#include "presentation/render/shadows/drop_shadows.h"

using namespace Platform;

namespace Halmora {

void ShadowAdapt::OnLateUpdate() {
    if (!transCaster) return;
    // With an offset of (0.5, 0.5) and signs of (1, 2) the shadow lies at the caster's position
    // plus (0.5, 1, 1).
    Node()->SetPosition(transCaster->Position() + Vec3(Vec2(shadowOffset) * Vec2(shadowOffsetSign), 1));
    Node()->SetLocalScale(Vec3(shadowOffset.z * shadowOffsetSign.w));
}

void SetGlobalShadowOffset::OnCreate() {
    Shader::Globals().SetVector("_ShadowOffsetSign", SceneShadowOffset);
    // The y factor is doubled for `ShadowAdapt` alone; shaders get the plain value.
    ShadowAdapt::shadowOffsetSign = SceneShadowOffset * Vec4(1, 2, 1, 1);
}

void SpriteShadow::OnStart() {
    renderCaster = GetComponent<SpriteRenderer>();
    const auto shadow = SceneObject::Create("shadow", Node()->Parent());
    shadow->SetLocalRotation(Node()->LocalRotation());
    shadow->SetLocalScale(Node()->LocalScale());
    renderShadow = shadow->AddComponent<SpriteRenderer>();
    if (shadowMaterial) renderShadow->SetSharedMaterial(shadowMaterial);
    renderShadow->color = shadowColor;
    renderShadow->SetSortingLayerId(renderCaster->SortingLayerId());
    // One order lower in the same sorting layer, so the copy is drawn beneath its caster.
    renderShadow->SetSortingOrder(renderCaster->SortingOrder() - 1);
}

void SpriteShadow::OnLateUpdate() {
    if (!renderShadow || !renderCaster) return;
    renderShadow->Node()->SetPosition(Node()->Position() + Vec3(shadowOffset, 1));
    renderShadow->sprite = renderCaster->sprite;
}

}  // namespace Halmora
