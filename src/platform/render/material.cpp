/*
 * Pairs a shader with property values, keywords and overrides for tags and queue. Values live in
 * the inherited property block, and the shader's defaults fill only the gaps. Queue and tags are
 * looked up in the material first and in its shader second.
 */
#include "platform/render/material.h"

#include <map>

#include "platform/core/lasting.h"
#include "platform/render/shader_source.h"

namespace Platform {

Material::Material(const Ref<Shader>& shader) {
    SetShader(shader);
    if (shader) name = shader->name;
}

const Ref<Material>& Material::Builtin(std::string_view shaderName) {
    static Lasting<std::map<std::string, Ref<Material>, std::less<>>> materials;
    auto found = materials->find(shaderName);
    if (found == materials->end()) found = materials->emplace(shaderName, nullptr).first;
    // Also makes the material again if the kept handle has become empty. Map entries don't move,
    // so returned references stay valid as others are added.
    if (!found->second) found->second = Make<Material>(Shader::Find(shaderName));
    return found->second;
}

Ref<Material> Material::Copy() const {
    auto copy = Make<Material>();
    copy->CopyFrom(*this);
    copy->name = name;
    return copy;
}

void Material::CopyFrom(const Material& other) {
    // Assigns the properties through the base class. The name is left alone, so Copy sets it
    // separately.
    PropertyBlock::operator=(other);
    shader = other.shader;
    keywords = other.keywords;
    disabledPasses = other.disabledPasses;
    tags = other.tags;
    renderQueue = other.renderQueue;
}

void Material::SetShader(const Ref<Shader>& newShader) {
    shader = newShader;
    if (!shader) return;
    for (const auto& [id, value] : shader->Source().defaults.Entries()) {
        // Values already present survive a change of shader, including defaults taken from the
        // previous one.
        if (!HasProperty(id)) Set(id, value);
    }
}

Color Material::MainColor() const { return GetColor("_Color"); }
void Material::SetMainColor(Color color) { SetColor("_Color", color); }
Ref<Texture> Material::MainTexture() const { return GetTexture("_MainTex"); }
void Material::SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

int Material::GetRenderQueue() const {
    if (renderQueue >= 0) return renderQueue;
    return shader ? shader->Source().queue : RenderQueue::kOpaque;
}

std::string Material::GetTag(std::string_view tag) const {
    if (const auto found = tags.find(tag); found != tags.end()) return found->second;
    if (!shader) return {};
    const auto values = ValueOr(shader->Source().tags, tag);
    return values.empty() ? std::string() : values.front();
}

void Material::SetOverrideTag(const std::string& tag, std::string value) {
    // An empty value removes the override, so the shader's own tag shows again.
    if (value.empty()) {
        tags.erase(tag);
    } else {
        tags[tag] = std::move(value);
    }
}

void Material::DropReferences() {
    Clear();
    shader = nullptr;
    GraphicsAsset::DropReferences();
}

}  // namespace Platform
