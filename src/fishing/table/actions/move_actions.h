/*
 * Slides a target by an offset, to a point, or along a curve with two control points.
 * GActionMoveTo reuses the state and the place helpers of GActionMoveBy, with an end in place of
 * an offset. The curve has its start given to it, so it has no StartWithTarget of its own.
 */
#pragma once

#include "fishing/table/actions/action.h"

namespace Fish {

class GActionMoveBy : public GActionInterval {
public:
    GActionMoveBy(float duration, Vec3 deltaPosition, bool worldPosition)
        : GActionInterval(duration), worldPosition(worldPosition), deltaPosition(deltaPosition) {}

    // Copies the settings alone: the start and previous places belong to one run and are not
    // carried over.
    Handle Clone() const override { return Platform::Make<GActionMoveBy>(duration, deltaPosition, worldPosition); }
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;
    /// Moves without calling `Update`: a subclass that changes `Update` changes this too.
    bool Advance(float dt) override;

protected:
    /// Takes a living target.
    inline void Move(float time);
    // The same flag picks world or local space here and in SetPlace, so that what is read can be
    // written back. The target must not be null.
    Vec3 Place() const { return worldPosition ? target->Position() : target->LocalPosition(); }
    void SetPlace(const Vec3& place) { worldPosition ? target->SetPosition(place) : target->SetLocalPosition(place); }

    bool worldPosition;
    Vec3 deltaPosition;
    Vec3 startPosition;
    Vec3 previousPosition;
};

class GActionMoveTo final : public GActionMoveBy {
public:
    // The offset is zero for now, since the distance depends on where the target stands.
    GActionMoveTo(float duration, Vec3 endPosition, bool worldPosition)
        : GActionMoveBy(duration, Vec3(0), worldPosition), endPosition(endPosition) {}

    // The inherited Clone would make a plain GActionMoveBy, which knows nothing of the end.
    Handle Clone() const override { return MoveTo(duration, endPosition, worldPosition); }
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;
    /// Through `Update`, which lands on the end exactly.
    bool Advance(float dt) override { return GActionInterval::Advance(dt); }

private:
    Vec3 endPosition;
};

class GActionBezierTo final : public GActionInterval {
public:
    GActionBezierTo(float duration, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3)
        : GActionInterval(duration), startPosition(p0), control1(p1), control2(p2), endPosition(p3) {}

    Handle Clone() const override { return BezierTo(duration, startPosition, control1, control2, endPosition); }
    void Update(float time) override;

private:
    Vec3 startPosition;
    Vec3 control1;
    Vec3 control2;
    Vec3 endPosition;
};

}  // namespace Fish
