#pragma once

#include <vector>

#include "platform/tween/tween.h"

namespace Platform {

/// Tweens one after another or side by side; made by `Tweens::NewSequence`. It takes over the tweens it is given, with
/// the delay and loops they have by then, and ends as soon as any of their targets is destroyed.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0) { canRunBackwards = false; }

    Ref<Sequence> Append(const Ref<Tween>& tween) { return Insert(duration, tween); }
    /// Starts with the step that was added last.
    Ref<Sequence> Join(const Ref<Tween>& tween) { return Insert(lastStart, tween); }
    Ref<Sequence> Insert(float time, const Ref<Tween>& tween);
    Ref<Sequence> AppendInterval(float seconds);
    Ref<Sequence> AppendCallback(Callback callback);

private:
    struct Step {
        float start;
        Ref<Tween> tween;
        bool isDone = false;
    };

    void Show(float time) override;
    void Rewind() override;
    bool HasLostTarget() const override;
    void DropReferences() override;

    std::vector<Step> steps;
    float lastStart = 0;
};

}  // namespace Platform
