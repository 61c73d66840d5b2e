/*
 * Scales a target from the size it has at the start. StartWithTarget fixes the start and the
 * difference, and both actions share one Update.
 */
#include "fishing/table/actions/scale_actions.h"

namespace Fish {

using Platform::Make;

GAction::Interval GAction::ScaleTo(float duration, float sx, float sy, float sz) {
    return Make<GActionScaleTo>(duration, Vec3(sx, sy, sz));
}

void GActionScaleTo::StartWithTarget(const Target& go) {
    GActionInterval::StartWithTarget(go);
    startScale = go->LocalScale();
    delta = endScale - startScale;
}

void GActionScaleTo::Update(float time) {
    if (target) target->SetLocalScale(startScale + delta * Eased(time));
}

GAction::Interval GAction::ScaleBy(float duration, float sx, float sy, float sz) {
    return Make<GActionScaleBy>(duration, Vec3(sx, sy, sz));
}

void GActionScaleBy::StartWithTarget(const Target& go) {
    GActionScaleTo::StartWithTarget(go);
    // Replaces the difference that the call above stored, and needs its startScale: from 2 with
    // factor 3 it is 2 * 3 - 2 = 4, ending at 6.
    delta = startScale * endScale - startScale;
}

}  // namespace Fish
