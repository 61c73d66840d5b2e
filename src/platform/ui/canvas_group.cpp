/*
 * Folds groups from the outermost down to the object, because an inner one that ignores its
 * parents discards what was gathered so far.
 */
#include "platform/ui/canvas_group.h"

namespace Platform {

void CanvasGroup::Effect::Include(const CanvasGroup& inner) {
    if (!inner.IsEnabled()) return;
    if (inner.ignoreParentGroups) *this = {};
    // Two nested groups at 0.5 come to 0.25.
    alpha *= inner.alpha;
    interactable &= inner.interactable;
    blocksRaycasts &= inner.blocksRaycasts;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Ref<SceneObject>& object) {
    if (!object) return {};
    Effect effect = EffectOn(object->Parent());
    if (const auto group = object->GetComponent<CanvasGroup>()) effect.Include(*group);
    return effect;
}

}  // namespace Platform
