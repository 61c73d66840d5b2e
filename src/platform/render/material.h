#pragma once

#include <string>

#include "platform/core/ordered_map.h"
#include "platform/render/render_state.h"
#include "platform/render/shader.h"

namespace Platform {

/// A shader with values for its properties. It has every property that the shader declares, and any that was set.
class Material : public GraphicsAsset, public PropertyBlock {
public:
    /// With no shader it draws magenta.
    explicit Material(const Ref<Shader>& shader = nullptr);

    /// The one shared material of a built-in shader.
    static const Ref<Material>& Builtin(std::string_view shaderName);

    Ref<Material> Copy() const;
    /// Takes over everything but the name.
    void CopyFrom(const Material& other);

    const Ref<Shader>& GetShader() const { return shader; }
    /// Keeps the values that the material has, and adds the new shader's defaults.
    void SetShader(const Ref<Shader>& newShader);

    /// The properties "_Color" and "_MainTex".
    Color MainColor() const;
    void SetMainColor(Color color);
    Ref<Texture> MainTexture() const;
    void SetMainTexture(Ref<Texture> texture);

    void EnableKeyword(PropertyId keyword) { keywords.Set(keyword, true); }
    void DisableKeyword(PropertyId keyword) { keywords.Set(keyword, false); }
    bool IsKeywordEnabled(PropertyId keyword) const { return keywords.Contains(keyword); }
    const KeywordSet& Keywords() const { return keywords; }

    void SetPassEnabled(PropertyId passName, bool enabled) { disabledPasses.Set(passName, !enabled); }
    bool IsPassEnabled(PropertyId passName) const { return !disabledPasses.Contains(passName); }

    /// The shader's unless one is set; -1 returns to the shader's.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue = queue; }

    /// The material's override, else the shader's tag, else empty.
    std::string GetTag(std::string_view tag) const;
    /// An empty value removes the override.
    void SetOverrideTag(const std::string& tag, std::string value);

protected:
    void DropReferences() override;

private:
    Ref<Shader> shader;
    KeywordSet keywords;
    KeywordSet disabledPasses;
    OrderedMap<std::string, std::string> tags;
    int renderQueue = -1;
};

}  // namespace Platform
