#pragma once

#include "fishing/vocabulary.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Fish {

/// A scroll area that comes to rest on whole items. Its children "btnSrc" and "btnDst" step back and forward. Targets
/// are normalised positions.
class UIScrollRectSnap : public Platform::ScrollView {
public:
    static bool Approximately(float a, float b) { return std::abs(a - b) < 0.001f; }

    /// Moves to the nearest item.
    void Refresh();
    void SetTargetH(float target) { MoveTo(Platform::kHorizontal, target); }
    void SetTargetV(float target) { MoveTo(Platform::kVertical, target); }

    /// Adds a callback, once, for whenever a movement arrives.
    void ListenScrollEnd(const Callback& callback);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDrag(const Ref<Platform::PointerEvent>& event) override;
    void OnEndDrag(const Ref<Platform::PointerEvent>& event) override;

    float itemSize = 100;
    float spring = 10;  ///< The higher, the sooner it arrives.
    bool ignoreAdjustWhenStart = false;
    Ref<SceneObject> arrowSrc;  ///< Shown while there is a way back.
    Ref<SceneObject> arrowDst;  ///< Shown while there is a way forward.

protected:
    void DropReferences() override;

private:
    using Axis = Platform::Axis;

    std::vector<Axis> ScrollingAxes() const;
    /// How much longer the content is than the viewport.
    float Overhang(Axis axis) const { return content->Size()[axis] - viewportSize[axis]; }
    float StepAlong(Axis axis) const { return Overhang(axis) > 0 ? itemSize / Overhang(axis) : 0; }
    void Place(Axis axis, float position);
    void MoveTo(Axis axis, float target);
    void Step(float direction);
    void ShowArrows(float target);

    Chain<> scrollEnded;
    Vec2 viewportSize{};
    Vec2 targets{};
    std::array<bool, 2> isMoving{};
};

}  // namespace Fish
