/*
 * Fades everything drawn on and below a target by working from the look recorded at the start.
 * `StartWithTarget` fills one list of sprites and one of material slots, and `Update` computes
 * each alpha from those records, so steps do not build on one another. Sprites are written
 * directly, materials through the property block of their slot. The renderers' own materials are
 * made transparent at the start, and nothing here turns them back.
 */
#include "fishing/table/actions/blend_action.h"

#include "fishing/config/fishes.h"
#include "platform/core/numbers.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr int kTransparentQueue = 3000;

PropertyId AlphaProperty() {
    static const PropertyId alpha("_Alpha");
    return alpha;
}

// The order is the preference: a material with both "_Alpha" and "_Color" is faded by "_Alpha"
// alone. One with none of the three gives no value and is left out of the fade.
std::optional<PropertyId> OpacityPropertyOf(const Material& material) {
    for (const PropertyId property : {AlphaProperty(), PropertyId("_Color"), PropertyId("_TintColor")}) {
        if (material.HasProperty(property)) return property;
    }
    return std::nullopt;
}

// The row's lists run in parallel: entry `i` of `type` says what to do with entry `i` of
// `paramsname` and `paramsvalue`. A type without a case is passed over.
void Apply(const Config::ConfigBlendShaderInfo& row, Material& material) {
    using enum Config::E_Methodtype;
    for (size_t i = 0; i < row.type.size(); ++i) {
        switch (static_cast<Config::E_Methodtype>(row.type[i])) {
            case SetFloat: material.SetFloat(At(row.paramsname, i), Parse<float>(At(row.paramsvalue, i))); break;
            case SetInt: material.SetInt(At(row.paramsname, i), Parse<int>(At(row.paramsvalue, i))); break;
            case SetOverrideTag: material.SetOverrideTag(At(row.paramsname, i), At(row.paramsvalue, i)); break;
            case EnableKeyword: material.EnableKeyword(At(row.paramsname, i)); break;
            case DisableKeyword: material.DisableKeyword(At(row.paramsname, i)); break;
            // The row's own value is not read here.
            case renderQueue: material.SetRenderQueue(kTransparentQueue); break;
        }
    }
}

void MakeTransparent(Material& material) {
    const Ref<Shader>& shader = material.GetShader();
    if (!shader || !Config::CheckShaderInConfig(shader->name)) return;
    for (const auto& [id, row] : Require(Config::inst, "The configuration").BlendshaderDic) {
        // The walk does not end at a match, so several rows for one shader all take effect.
        if (row->shaderName == shader->name) Apply(*row, material);
    }
}

}  // namespace

GAction::Interval GAction::BlendTo(float duration, float a) { return Make<GActionBlendTo>(duration, a); }

void GActionBlendTo::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    MeshRenderers.clear();
    SpriteRenderers.clear();
    for (const Ref<Renderer>& renderer : go->GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        if (const auto sprite = renderer.As<SpriteRenderer>()) {
            SpriteRenderers.emplace_back(sprite, sprite->color);
        } else {
            RecordMaterials(renderer);
        }
    }
}

void GActionBlendTo::RecordMaterials(const Ref<Renderer>& renderer) {
    const std::vector<Ref<Material>>& materials = renderer->OwnMaterials();
    for (int slot = 0; slot < std::ssize(materials); ++slot) {
        const Ref<Material>& material = materials[slot];
        const std::optional<PropertyId> property = material ? OpacityPropertyOf(*material) : std::nullopt;
        if (!property) continue;
        // White only carries the alpha: an "_Alpha" of 0.8 is kept as white with alpha 0.8, so
        // that `faded` serves both kinds of property. It is read before `MakeTransparent`, whose
        // row may set the same property.
        const Color color = property == AlphaProperty() ? Color::White().WithAlpha(material->GetFloat(*property))
                                                        : material->GetColor(*property);
        MeshRenderers.push_back({renderer, slot, *property, color});
        MakeTransparent(*material);
    }
}

void GActionBlendTo::Update(float time) {
    if (!target) return;
    // From alpha 0.8 to 0.2, a `time` of 0.5 gives 0.5. Red, green and blue stay as they were
    // recorded.
    const auto faded = [&](Color start) { return start.WithAlpha(LerpUnclamped(start.a, endAlpha, time)); };

    for (auto& [renderer, slot, property, color, block] : MeshRenderers) {
        // Since the start the renderer may have gone, or have been given fewer materials.
        if (!renderer || slot >= std::ssize(renderer->SharedMaterials())) continue;
        // Beginning with the slot's present block keeps what others have set there, such as the
        // overlay of a flash.
        block = renderer->GetPropertyBlock(slot);
        if (property == AlphaProperty()) {
            block.SetFloat(property, faded(color).a);
        } else {
            block.SetColor(property, faded(color));
        }
        renderer->SetPropertyBlock(block, slot);
    }
    for (const auto& [sprite, color] : SpriteRenderers) {
        if (sprite) sprite->color = faded(color);
    }
}

}  // namespace Fish
