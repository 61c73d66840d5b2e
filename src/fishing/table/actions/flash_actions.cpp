/*
 * Blends a hit look in over the first half of the progress and out over the second.
 * `StartWithTarget` records the colours and multiples of each fitting material, and the updates
 * mix them and write the result to property blocks. With nothing recorded, an update does nothing.
 */
#include "fishing/table/actions/flash_actions.h"

namespace Fish {

using namespace Platform;

GAction::Interval GAction::Flash() { return Make<GActionFlash>(); }

void GActionFlash::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    matDic.clear();
    renderer = go->GetComponent<Renderer>();
    if (!renderer) return;

    const std::vector<Ref<Material>>& materials = renderer->OwnMaterials();
    for (int slot = 0; slot < std::ssize(materials); ++slot) {
        const Ref<Material>& material = materials[slot];
        if (!material || !material->HasProperty("_HitColor") || !material->HasProperty("_HitMultiple")) continue;
        // The multiple to leave from and return to is not read from "_OverlayMultiple": it is 1 if
        // "_HitColorChannel" is other than 0, else 0. `MatIndex` is needed because skipped
        // materials make list positions differ from slots.
        matDic.push_back({.hitColor = material->GetColor("_HitColor"),
                          .hitMultiple = material->GetFloat("_HitMultiple"),
                          .srcColor = material->GetColor("_OverlayColor"),
                          .srcMultipleValue = material->GetFloat("_HitColorChannel") != 0 ? 1.f : 0.f,
                          .MatIndex = slot});
    }
}

void GActionFlash::Update(float time) {
    // Each half is stretched to a full share: 0.25 is halfway in, and 0.75 halfway out. The way
    // out ends at white, not at `srcColor`.
    if (time < 0.5f) return Rise(2 * time);
    const float share = (time - 0.5f) * 2;
    for (hitEffectInfo& info : matDic) {
        SetOverlay(info, Lerp(info.hitColor, Color::White(), share),
                   Lerp(info.hitMultiple, info.srcMultipleValue, share));
    }
}

void GActionFlash::Rise(float share) {
    for (hitEffectInfo& info : matDic) {
        SetOverlay(info, Lerp(info.srcColor, info.hitColor, share),
                   Lerp(info.srcMultipleValue, info.hitMultiple, share));
    }
}

void GActionFlash::SetOverlay(hitEffectInfo& info, Color color, float multiple) {
    static const PropertyId overlayColor("_OverlayColor");
    static const PropertyId overlayMultiple("_OverlayMultiple");
    if (!target || !renderer) return;
    info.block = renderer->GetPropertyBlock(info.MatIndex);
    info.block.SetColor(overlayColor, color);
    info.block.SetFloat(overlayMultiple, multiple);
    renderer->SetPropertyBlock(info.block, info.MatIndex);
}

}  // namespace Fish
