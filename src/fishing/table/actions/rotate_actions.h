/*
 * Declares the turning actions, whose angles are in degrees. GActionRotateTo differs from
 * GActionRotateBy only in how it gets its deltaAngle: it works it out at the start, then leaves
 * the turning to the inherited Update.
 */
#pragma once

#include "fishing/table/actions/action.h"

namespace Fish {

class GActionRotateBy : public GActionInterval {
public:
    GActionRotateBy(float duration, float deltaAngle) : GActionInterval(duration), deltaAngle(deltaAngle) {}

    Handle Clone() const override { return RotateBy(duration, deltaAngle); }
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;

protected:
    float startAngle = 0;
    float deltaAngle;
};

class GActionRotateTo final : public GActionRotateBy {
public:
    // The zero is replaced in StartWithTarget, once the start angle is known.
    GActionRotateTo(float duration, float endAngle) : GActionRotateBy(duration, 0), endAngle(endAngle) {}

    // Built from the end, not the deltaAngle, so a copy run from another angle still finishes at
    // endAngle.
    Handle Clone() const override { return RotateTo(duration, endAngle); }
    void StartWithTarget(const Target& go) override;

private:
    float endAngle;
};

/// Every axis that turns starts from the angle of the first that does. The others are held at 0.
class GActionRotateBy3d final : public GActionInterval {
public:
    GActionRotateBy3d(float duration, Vec3 deltaAngles) : GActionInterval(duration), deltaAngles(deltaAngles) {}

    // The copy reads its own startAngle when it starts.
    Handle Clone() const override { return Platform::Make<GActionRotateBy3d>(duration, deltaAngles); }
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;

private:
    float startAngle = 0;
    Vec3 deltaAngles;
};

}  // namespace Fish
