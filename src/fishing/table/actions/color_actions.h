/*
 * Declares timed actions that change a target's opacity or colour. The end value is fixed by the
 * constructor, while the start value and the component are found by `StartWithTarget`, so an
 * action started again sets out from the look its target has by then. A clone receives the
 * constructor's arguments alone and has to be started itself.
 */
#pragma once

#include "fishing/table/actions/action.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

// Each does nothing to a target that lacks the component it works on.
namespace Fish {

class GActionFadeTo final : public GActionInterval {
public:
    GActionFadeTo(float duration, float opacity) : GActionInterval(duration), endOpacity(opacity) {}

    Handle Clone() const override { return FadeTo(duration, endOpacity); }
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;

private:
    float startOpacity = 0;
    float endOpacity;
    Ref<Platform::SpriteRenderer> sr;
    // Null when `sr` was found. With both null, `Update` has nothing to write.
    Ref<Platform::Graphic> graphic;
};

class GActionCanvasGroupAlphaFadeTo final : public GActionInterval {
public:
    GActionCanvasGroupAlphaFadeTo(float duration, float opacity) : GActionInterval(duration), endOpacity(opacity) {}

    Handle Clone() const override { return CanvasGroupAlphaFadeTo(duration, endOpacity); }
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;

private:
    float startOpacity = 0;
    float endOpacity;
    Ref<Platform::CanvasGroup> cg;
    Ref<Platform::Graphic> graphic;
};

class GActionTintTo final : public GActionInterval {
public:
    GActionTintTo(float duration, Platform::Color endColor) : GActionInterval(duration), endColor(endColor) {}

    // Not made by `TintTo`, which takes no alpha and would turn that of `endColor` into 1.
    Handle Clone() const override { return Platform::Make<GActionTintTo>(duration, endColor); }
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;

private:
    Platform::Color startColor;
    Platform::Color endColor;
    Ref<Platform::SpriteRenderer> sr;
};

}  // namespace Fish
