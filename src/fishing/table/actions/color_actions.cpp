/*
 * Takes opacity or colour from the value found at the start to a given end. `StartWithTarget`
 * looks up the component once and reads its value, and `Update` then only writes. The two fades
 * ease their progress, while the tint uses it as it comes.
 */
#include "fishing/table/actions/color_actions.h"

namespace Fish {

using namespace Platform;

GAction::Interval GAction::FadeTo(float duration, float alpha) { return Make<GActionFadeTo>(duration, alpha); }

void GActionFadeTo::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    sr = go->GetComponent<SpriteRenderer>();
    // Looked up only when there is no sprite renderer, so at most one of the two is written.
    graphic = sr ? nullptr : go->GetComponent<Graphic>();
    startOpacity = sr ? sr->color.a : graphic ? graphic->Alpha() : 0;
}

void GActionFadeTo::Update(float time) {
    if (!target) return;
    // From 0.2 to 1, an eased progress of 0.5 gives 0.6. Without a clamp, an easing that
    // overshoots also carries the opacity past its end.
    const float opacity = LerpUnclamped(startOpacity, endOpacity, Eased(time));
    if (sr) sr->color.a = opacity;
    if (graphic) graphic->SetAlpha(opacity);
}

GAction::Interval GAction::CanvasGroupAlphaFadeTo(float duration, float alpha) {
    return Make<GActionCanvasGroupAlphaFadeTo>(duration, alpha);
}

void GActionCanvasGroupAlphaFadeTo::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    cg = go->GetComponent<CanvasGroup>();
    graphic = cg ? nullptr : go->GetComponent<Graphic>();
    startOpacity = cg ? cg->Alpha() : graphic ? graphic->Alpha() : 0;
}

void GActionCanvasGroupAlphaFadeTo::Update(float time) {
    if (!target) return;
    const float opacity = LerpUnclamped(startOpacity, endOpacity, Eased(time));
    if (cg) cg->SetAlpha(opacity);
    if (graphic) graphic->SetAlpha(opacity);
}

GAction::Interval GAction::TintTo(float duration, float r, float g, float b) {
    // The tint writes alpha too, and ends opaque: a sprite that starts at alpha 0.5 has 0.75
    // halfway.
    return Make<GActionTintTo>(duration, Color{r, g, b, 1});
}

void GActionTintTo::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    sr = go->GetComponent<SpriteRenderer>();
    if (sr) startColor = sr->color;
}

void GActionTintTo::Update(float time) {
    if (target && sr) sr->color = LerpUnclamped(startColor, endColor, time);
}

}  // namespace Fish
