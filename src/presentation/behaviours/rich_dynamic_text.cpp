#include "presentation/behaviours/rich_dynamic_text.h"

#include "platform/core/clock.h"
#include "platform/ui/mesh_builder.h"
#include "platform/ui/mesh_modifier.h"

namespace Halmora {

using namespace Platform;

/// Sits on the label's object, which need not be the effect's.
struct RichDynamicText::Wave final : MeshModifier {
    void ModifyMesh(MeshBuilder& mesh) override {
        if (!effect || !effect->IsActiveAndEnabled() || effect->periodicScale == 0) return;
        const float shift = effect->phase * (effect->dynamicEffect ? static_cast<float>(Clock::Time()) : 1);
        const std::span<UiVertex> vertices = mesh.Vertices();
        // A character's corners run bottom left, top left, top right, bottom right.
        for (size_t index = 0; index < vertices.size(); ++index) {
            const size_t corner = index % 4;
            const size_t leader = effect->monolithicChar && corner >= 2 ? index - corner + (3 - corner) : index;
            const float angle = (shift + vertices[leader].position.x * effect->offsetScale) / effect->periodicScale;
            vertices[index].position.y += std::sin(angle) * effect->amplitude;
        }
    }

    Ref<RichDynamicText> effect;
};

void RichDynamicText::OnStart() { label->Node()->GetOrAddComponent<Wave>()->effect = this; }

void RichDynamicText::OnDisable() {
    if (label) label->SetVerticesDirty();
}

}  // namespace Halmora
