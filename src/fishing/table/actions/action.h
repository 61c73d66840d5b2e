#pragma once

#include <utility>
#include <vector>

#include "fishing/table/actions/ease_manager.h"
#include "fishing/vocabulary.h"

namespace Fish {

class GActionInterval;

/// A change to a scene object, at once or over time. Actions nest into trees, and `GActionManager` runs them:
///
///     GActionManager::Run(coin, GAction::Sequence({GAction::MoveTo(0.6f, purse, true)->Ease(EaseType::BackIn),
///                                                  GAction::CallFunc(addGold), GAction::RemoveSelf()}));
///
/// An action serves one target at a time; `Clone` makes another. Durations are in scaled seconds, angles in degrees.
/// The base itself does nothing and takes no time.
class GAction : public Platform::Object {
public:
    using CallBack = Callback;
    using Handle = Ref<GAction>;
    using Interval = Ref<GActionInterval>;
    using Target = Ref<SceneObject>;

    static Interval DelayTime(float interval);
    /// One after another, and all together. Both throw for an empty list.
    static Interval Sequence(const std::vector<Handle>& arr);
    static Interval Spawn(const std::vector<Handle>& arr);
    /// An instant action runs once less than `times`.
    static Interval Repeat(Handle act, uint32_t times);
    /// Takes an interval action. It works only at the root of a tree.
    static Interval RepeatForever(const Handle& act);

    static Handle Show();
    static Handle Hide();
    static Handle RemoveSelf();
    static Handle FlipX();
    static Handle FlipY();
    static Handle CallFunc(CallBack cb);

    /// What others move the target by meanwhile is added.
    static Interval MoveBy(float duration, Vec2 deltaPosition, bool worldPosition = false);
    static Interval MoveTo(float duration, Vec3 endPosition, bool worldPosition = false);
    /// In local space, from `p0` wherever the target is.
    static Interval BezierTo(float duration, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    /// About z. `RotateTo` takes the shorter way.
    static Interval RotateBy(float duration, float deltaAngle);
    static Interval RotateTo(float duration, float destAngle);
    static Interval RotateBy3d(float duration, float deltaAngleX, float deltaAngleY, float deltaAngleZ);
    static Interval ScaleTo(float duration, float sx, float sy, float sz);
    static Interval ScaleBy(float duration, float sx, float sy, float sz);

    /// The target's sprite renderer, or else its graphic.
    static Interval FadeTo(float duration, float alpha);
    /// The target's canvas group, or else its graphic.
    static Interval CanvasGroupAlphaFadeTo(float duration, float alpha);
    /// The three below take no ease. This one tints the target's sprite renderer, and makes it opaque.
    static Interval TintTo(float duration, float r, float g, float b);
    /// Fades every renderer on and below the target.
    static Interval BlendTo(float duration, float a);
    /// The hit flash of the target's own renderer, 0.4 seconds long.
    static Interval Flash();

    /// Not started, and without the ease.
    virtual Handle Clone() const { return {}; }
    virtual bool IsDone() const { return true; }
    virtual void StartWithTarget(const Target& go) { target = go; }
    virtual void Step(float /*dt*/) {}
    virtual void Stop() { target = nullptr; }
    /// Shows the progress `time`, from 0 to 1.
    virtual void Update(float /*time*/) {}
    virtual Handle Ease(Platform::Ease value) {
        ease = value;
        return this;
    }
    /// `Step`, and then whether the action goes on: one call for the manager, which steps thousands a frame.
    virtual bool Advance(float dt) {
        Step(dt);
        return !IsDone();
    }

    bool markDelete = false;  ///< The manager drops it.
    float duration = 0;
    Platform::Ease ease = EaseType::Linear;
    Target target;

protected:
    float Eased(float time) const { return Platform::Eased(ease, time); }
};

class GActionInstant : public GAction {
public:
    void Step(float) override { Update(1); }
    bool Advance(float) override {
        Update(1);
        return false;
    }
};

class GActionInterval : public GAction {
public:
    explicit GActionInterval(float duration) { InitWithDuration(duration); }

    /// 0 is stored as the float epsilon, so that progress can always be worked out.
    void InitWithDuration(float d);

    bool IsDone() const override { return elapsed >= duration; }
    void StartWithTarget(const Target& go) override;
    /// The first step shows progress 0, however long its frame was.
    void Step(float dt) override { Update(Progress(dt)); }
    /// A subclass that changes `Step` or `IsDone` changes this too.
    bool Advance(float dt) override {
        Update(Progress(dt));
        return elapsed < duration;
    }

    float elapsed = 0;
    bool firstTick = true;

protected:
    /// Counts the step's time, and gives the progress it reaches.
    float Progress(float dt) {
        elapsed = std::exchange(firstTick, false) ? 0 : elapsed + dt;
        return Platform::Clamp01(elapsed / duration);
    }
};

class GActionDelayTime final : public GActionInterval {
public:
    using GActionInterval::GActionInterval;

    Handle Clone() const override { return DelayTime(duration); }
};

}  // namespace Fish
