#include "framework/ui/ui_depth.h"

#include "framework/ui/scalers.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"

namespace VelKit {

using namespace Platform;

Ref<Canvas> UIDepth::OwnCanvas() {
    auto canvas = GetComponent<Canvas>();
    if (!canvas) {
        canvas = Node()->AddComponent<Canvas>();
        canvas->SetMode(CanvasMode::Camera);
    }
    Node()->GetOrAddComponent<GraphicRaycaster>();
    Node()->GetOrAddComponent<MCanvasScaler>();
    return canvas;
}

void UIDepth::OnUpdate() {
    if (Order != oldOrder) SetOrder();
}

void UIDepth::SetOrder() {
    const Ref<Canvas> canvas = OwnCanvas();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(Order);

    const Ref<SceneObject> target = ChildObj ? ChildObj : Node();
    for (const Ref<Drawable>& inner : target->GetComponentsInChildren<Drawable>(true)) {
        const auto innerCanvas = inner.As<Canvas>();
        if (innerCanvas && (innerCanvas == canvas || !innerCanvas->OverridesSorting())) continue;
        inner->SetSortingOrder(InnerOrder(inner->SortingOrder()));
    }

    if (target == Node() && !keepPos) {
        const Vec3 position = target->LocalPosition();
        target->SetLocalPosition({position.x, position.y, 55000 - 10 * Order - distance});
    }

    directSet = false;
    ChildObj = nullptr;
    oldOrder = Order;
}

int32_t UIDepth::InnerOrder(int32_t current) const {
    return directSet ? Order : Order + current % kOrdersPerWindow + offOrder;
}

void UIDepth::DirectSetOrder(int32_t order) {
    directSet = true;
    Order = order;
}

void UIDepth::setCustomValue(int32_t dis, int32_t order) {
    distance = dis;
    offOrder = order;
}

}  // namespace VelKit
