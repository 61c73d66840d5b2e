#pragma once

#include "platform/ui/canvas_modifier.h"

namespace Platform {

/// Fades, locks, or lets the pointer through everything at and below its object. Nested groups multiply.
class CanvasGroup : public CanvasModifier {
public:
    /// What the enabled groups at and above an object come to.
    struct Effect {
        void Include(const CanvasGroup& inner);

        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const Ref<SceneObject>& object);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, Clamp01(value)); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { Change(interactable, value); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { Change(blocksRaycasts, value); }
    bool IgnoresParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { Change(ignoreParentGroups, value); }

private:
    friend void DescribeCanvases();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Platform
