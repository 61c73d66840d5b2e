/*
 * Declares scaling to a size and by factors. The second changes only the difference worked out at
 * the start and inherits Update.
 */
#pragma once

#include "fishing/table/actions/action.h"

namespace Fish {

class GActionScaleTo : public GActionInterval {
public:
    GActionScaleTo(float duration, Vec3 endScale) : GActionInterval(duration), endScale(endScale) {}

    Handle Clone() const override { return Platform::Make<GActionScaleTo>(duration, endScale); }
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;

protected:
    Vec3 startScale;
    Vec3 endScale;
    Vec3 delta;
};

/// Its `endScale` holds the factors.
class GActionScaleBy final : public GActionScaleTo {
public:
    using GActionScaleTo::GActionScaleTo;

    // Needed so that a copy still multiplies: the inherited Clone would take the factors for a
    // final size.
    Handle Clone() const override { return Platform::Make<GActionScaleBy>(duration, endScale); }
    void StartWithTarget(const Target& go) override;
};

}  // namespace Fish
