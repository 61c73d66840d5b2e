/*
 * Helpers with which the rendering tests put sprites, quads and materials into a scene in one
 * call; they return the component or material so that a test can go on to change it.
 */
#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/pixels.h"

namespace Platform {

/// 16 units square.
inline Ref<SpriteRenderer> AddSprite(Color color, Vec3 position) {
    auto renderer = SceneObject::Create()->AddComponent<SpriteRenderer>();
    renderer->sprite = Testing::PlainSprite(color, 16, 16);
    renderer->Node()->SetPosition(position);
    return renderer;
}

/// 32 units square.
inline Ref<MeshRenderer> AddQuad(const Ref<Material>& material, Vec3 position) {
    const auto node = SceneObject::Create();
    node->SetPosition(position);
    node->SetLocalScale({32, 32, 1});
    node->AddComponent<MeshHolder>()->sharedMesh = Mesh::Quad();
    auto renderer = node->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
}

// Works on a copy, because colouring the built-in material itself would show in everything else
// that uses it.
inline Ref<Material> Unlit(Color color) {
    auto material = Material::Builtin(BuiltinShader::kUnlit)->Copy();
    material->SetMainColor(color);
    return material;
}

// A shader text with errors still gives a material here.
inline Ref<Material> MaterialOf(std::string_view shaderText) { return Make<Material>(Make<Shader>(shaderText)); }

}  // namespace Platform
