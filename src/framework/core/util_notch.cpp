#include "framework/core/util.h"
#include "framework/ui/ui_base.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace VelKit {

using namespace Platform;

namespace {

/// What a window's right edge gives up on a very wide screen.
constexpr int32_t kRightMargin = 50;

/// How far the children of a window move along x, by how they are anchored.
struct Shifts {
    int32_t right = 0;
    int32_t left = 0;
    int32_t stretched = 0;
    int32_t stretchedWidth = 0;
};

/// Tells whether a right-anchored child has moved.
bool Apply(const Ref<SceneObject>& window, const Shifts& shifts) {
    bool hasMovedRight = false;
    for (const Ref<SceneObject>& child : window->Children()) {
        const auto rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        const Vec2 anchors(rect->AnchorMin().x, rect->AnchorMax().x);
        const auto move = [&](int32_t x) { child->SetLocalPosition(child->LocalPosition() + Vec3(x, 0, 0)); };
        if (anchors == Vec2(1, 1)) {
            move(shifts.right);
            hasMovedRight = shifts.right != 0;
        } else if (anchors == Vec2(0, 0)) {
            move(shifts.left);
        } else if (anchors == Vec2(0, 1) && rect->ParentRect()) {
            rect->SetSizeDelta(rect->SizeDelta() + Vec2(shifts.stretchedWidth, 0));
            move(shifts.stretched);
        }
    }
    return hasMovedRight;
}

}  // namespace

std::array<int32_t, 2> Util::liuhaiScaler(const Ref<UIBase>& ui, int32_t oldMove, int32_t isRightMove) {
    const Vec2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    const float aspect = screen.x / screen.y;
    const auto notch = static_cast<int32_t>(std::max(screen.x - safe.width, screen.y - safe.height));

    if (aspect > 1.78f && notch > 0) {
        const int32_t move = notch / 2 + 15;
        const int32_t delta = move - oldMove;
        const int32_t margin = oldMove == 0 ? kRightMargin : 0;
        const bool hasMovedRight = Apply(ui->Node(), {.right = aspect > 2 ? -margin : 0,
                                                      .left = delta,
                                                      .stretched = delta / 2 - margin / 2,
                                                      .stretchedWidth = -(delta + margin)});
        return {move, hasMovedRight ? 1 : isRightMove};
    }
    if (oldMove <= 0) return {0, isRightMove};

    Apply(ui->Node(), {.right = isRightMove == 1 ? kRightMargin : 0,
                       .left = -oldMove,
                       .stretched = -(oldMove / 2 - kRightMargin / 2),
                       .stretchedWidth = oldMove + kRightMargin});
    return {0, 0};
}

}  // namespace VelKit
