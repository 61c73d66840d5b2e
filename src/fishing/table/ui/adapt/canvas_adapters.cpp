/*
 * Keeps canvases and their content in step with the screen. DEVICE_ORIENTATION makes CanvasAdapter
 * set the reference resolution and post EVT_CANVAS_CHANGE, on which each enabled CanvasFollower
 * hands its canvas and the new resolution to its own Fit. UISafeArea stays outside this chain and
 * sets its offsets once, on creation.
 */
#include "fishing/table/ui/adapt/canvas_adapters.h"

#include "fishing/shell/event_center.h"
#include "fishing/table/space/view.h"
#include "fishing/table/ui/adapt/design.h"
#include "platform/ui/canvas_scaler.h"

namespace Fish {

using namespace Platform;

void CanvasAdapter::OnEnable() { EventCenter::Listen(Events::DEVICE_ORIENTATION, {this, &CanvasAdapter::Adapt}); }
void CanvasAdapter::OnDisable() { EventCenter::Ignore(Events::DEVICE_ORIENTATION, {this, &CanvasAdapter::Adapt}); }

void CanvasAdapter::Adapt(Args) {
    if (IsDestroyed()) return;
    GetComponent<CanvasScaler>()->SetReferenceResolution({View::UIWidth(), View::UIHeight()});
    EventCenter::Post(Events::EVT_CANVAS_CHANGE);
}

void CanvasFollower::OnEnable() { EventCenter::Listen(Events::EVT_CANVAS_CHANGE, {this, &CanvasFollower::Refit}); }
void CanvasFollower::OnDisable() { EventCenter::Ignore(Events::EVT_CANVAS_CHANGE, {this, &CanvasFollower::Refit}); }

void CanvasFollower::Refit(Args) {
    if (IsDestroyed()) return;
    // Outside a canvas scaler there is nothing to fit to, and the rectangle stays as it is.
    if (const auto scaler = GetComponentInParent<CanvasScaler>()) Fit(scaler->Node(), scaler->ReferenceResolution());
}

void HDAdapter::Fit(const Ref<SceneObject>& canvas, Vec2 referenceResolution) {
    constexpr float kHeight = 1080;
    if (referenceResolution.y == kHeight) return;

    const Ref<RectTransform> rect = GetRectTransform();
    if (rect->Preset() == AnchorPreset::Fill) {
        // The canvas is fitted before its size is read. A canvas of 1136 x 640 gives a rectangle
        // of 1917 x 1080, which the scale of 640 / 1080 below brings back to 1136 x 640.
        if (const auto root = canvas->GetComponent<Canvas>()) root->Fit();
        rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect->SetSizeDelta(RectTransform::Of(canvas)->Size() * (kHeight / Design::kShortSide));
    }
    if (rect->Preset() == AnchorPreset::Center) Node()->SetLocalScale({Vec2(Design::kShortSide / kHeight), 1});
}

void UIBg::Fit(const Ref<SceneObject>&, Vec2 referenceResolution) {
    // With a reference of 1136 x 640, a screen of 2048 x 1536 shows 1136 x 852, so a background of
    // 1136 x 640 is scaled by 852 / 640, about 1.33.
    const Vec2 visible = Screen::Size() * Design::ScaleToCover(Screen::Size(), referenceResolution);
    Node()->SetLocalScale({Vec2(Design::ScaleToCover(GetRectTransform()->Size(), visible)), 1});
}

Rect UISafeArea::GetIPhoneXSafeRect() {
    const Vec2 screen = Screen::Size();
    const Rect share =
        screen.x >= screen.y ? Rect{0.054187194f, 0.056f, 0.89162564f, 0.944f} : Rect{0, 0.04187192f, 1, 0.9039409f};
    return {share.x * screen.x, share.y * screen.y, share.width * screen.x, share.height * screen.y};
}

void UISafeArea::OnCreate() {
    const Vec2 design(Design::kLongSide, Design::kShortSide);
    // Multiplying first keeps a whole side from coming out a hair short, and so a unit short.
    const auto toDesign = [&](Vec2 pixels) { return glm::trunc(pixels * design / Screen::Size()); };
    const Vec2 leftBottom = toDesign(Screen::SafeArea().Min());
    const Vec2 rightTop = design - toDesign(Screen::SafeArea().Size()) - leftBottom;

    // On a 2272 x 1280 screen whose safe area is 2096 wide and starts at 88, left and right both
    // give 44. The rectangle moves in by that, and backgrounds get the opposite offsets.
    GetRectTransform()->SetOffsets(leftBottom, -rightTop);
    backgroundOffsetMin = -leftBottom;
    backgroundOffsetMax = rightTop;
    for (const Ref<Image>& background : Backgrounds) {
        if (background) FixedBackground(background->GetRectTransform());
    }
}

void UISafeArea::FixedBackground(const Ref<RectTransform>& background) const {
    if (background) background->SetOffsets(backgroundOffsetMin, backgroundOffsetMax);
}

}  // namespace Fish
