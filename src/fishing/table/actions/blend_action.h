#pragma once

#include "fishing/table/actions/action.h"
#include "platform/render/sprite_renderer.h"

namespace Fish {

/// Fades the enabled renderers on and below the target: a sprite by its colour, a material by the first that it has of
/// "_Alpha", "_Color" and "_TintColor". The table "ct_blend_shader" says how to make a shader's materials transparent.
class GActionBlendTo final : public GActionInterval {
public:
    GActionBlendTo(float duration, float endAlpha) : GActionInterval(duration), endAlpha(endAlpha) {}

    Handle Clone() const override { return BlendTo(duration, endAlpha); }
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;

private:
    struct PropertiesValue {
        Ref<Platform::Renderer> renderer;
        int slot = 0;
        Platform::PropertyId property;
        Platform::Color color;  ///< At the start. For "_Alpha" only its alpha counts.
        Platform::PropertyBlock block;
    };

    void RecordMaterials(const Ref<Platform::Renderer>& renderer);

    std::vector<PropertiesValue> MeshRenderers;
    std::vector<std::pair<Ref<Platform::SpriteRenderer>, Platform::Color>> SpriteRenderers;
    float endAlpha;
};

}  // namespace Fish
