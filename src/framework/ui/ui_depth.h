#pragma once

#include "framework/vocabulary.h"
#include "platform/scene/scene_object.h"

namespace Platform {
class Canvas;
}

namespace VelKit {

/// Makes its object a nested canvas, and turns one order into the sorting orders of everything inside it and into its
/// distance from the camera. A change of `Order` takes effect within a frame.
class UIDepth : public Platform::Component {
public:
    /// What is drawn inside a window keeps its offset, modulo this, when the window's order changes.
    static constexpr int32_t kOrdersPerWindow = 100;

    void OnCreate() override { OwnCanvas(); }
    void OnStart() override { SetOrder(); }
    void OnUpdate() override;

    /// Applies `Order` now.
    void SetOrder();
    /// Has everything inside take this very order, without offsets.
    void DirectSetOrder(int32_t order);
    /// For the next application: a step toward the camera, and an addition to every inner order.
    void setCustomValue(int32_t dis, int32_t order);

    int32_t Order = 0;
    /// For one application, orders what is below this object in place of the own one.
    Ref<SceneObject> ChildObj;
    /// Leaves the z position alone.
    bool keepPos = false;

private:
    Ref<Platform::Canvas> OwnCanvas();
    int32_t InnerOrder(int32_t current) const;

    int32_t oldOrder = 0;
    bool directSet = false;
    int32_t distance = 0;
    int32_t offOrder = 0;
};

}  // namespace VelKit
