/*
 * Changes the look of UI graphics, rolls numbers in labels and maps a UI rectangle to the display.
 * Graying and its undoing share one material setter; a rolling number is a tree of actions run on
 * the label's node.
 */
#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/utils.h"
#include "fishing/table/actions/action_manager.h"
#include "fishing/table/space/position.h"
#include "platform/core/lasting.h"
#include "platform/packages/find_shader.h"
#include "platform/render/material.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rich_label.h"

namespace Fish {

using namespace Platform;

namespace {

/// Empty while the content has no such shader.
const Ref<Material>& GrayMaterial() {
    static Lasting<Ref<Material>> grayMat;
    // A miss is not stored, so later calls search again until the shader is there.
    if (!*grayMat) {
        if (const Ref<Shader> shader = FindShader("UI/Gray")) *grayMat = Make<Material>(shader);
    }
    return *grayMat;
}

void SetMaterial(const Ref<Graphic>& graphic, const Ref<Material>& material, bool isRecursion) {
    if (!isRecursion) return graphic->SetMaterial(material);
    for (const Ref<Graphic>& each : graphic->GetComponentsInChildren<Graphic>(true)) each->SetMaterial(material);
}

}  // namespace

void Utils::FadeTo(Target root, float alpha, float time) {
    for (const Ref<Graphic>& graphic : root->GetComponentsInChildren<Graphic>(true)) Tweens::Fade(graphic, alpha, time);
}

void Utils::SetGray(const Ref<Graphic>& graphic, bool isRecursion) {
    SetMaterial(graphic, GrayMaterial(), isRecursion);
}

void Utils::SetNormal(const Ref<Graphic>& graphic, bool isRecursion) { SetMaterial(graphic, {}, isRecursion); }

void Utils::RollNumber(float delay, const Ref<Label>& label, int64_t from, int64_t dest, uint32_t times) {
    if (times == 0) throw ArgumentError("A number rolls in at least one step");
    // Whole-number division drops the remainder, so the last step shows `dest` itself: 0 to 100 in
    // 3 steps shows 33, 66, 100.
    const int64_t step = (dest - from) / times;
    const auto showNext = GAction::CallFunc([=, shown = uint32_t{0}]() mutable {
        ++shown;
        if (label) label->SetText(GetGainNumberString(shown < times ? from + step * shown : dest));
    });
    // `Repeat` runs a bare instant action once less than `times`, which would leave out `dest`;
    // the sequence is an interval action.
    const auto roll = GAction::Repeat(GAction::Sequence({GAction::DelayTime(1 / 30.f), showNext}), times);
    SceneObjectExtension::RunAction(label->Node(), GAction::Sequence({GAction::DelayTime(delay), roll}));
}

void Utils::RollNumberRich(float delay, const Ref<RichLabel>& label, int64_t from, int64_t dest, uint32_t times) {
    RollNumber(delay, label, from, dest, times);
}

// The corners are measured from the middle of the UI with y upwards, the result from the top left
// with y downwards. On a 1000 by 500 UI and a 2000 by 1000 display, (-500, -250) to (0, 0) gives
// corner (0, 500) and size (1000, 500).
Rect Utils::GetWebViewFrame(Vec2 uiBL, Vec2 uiTR) {
    const Vec2 ui(Position::uiWidth, Position::uiHeight);
    const Vec2 display = FrameworkHost::Sdk()->GetDisplayMetrics();
    const Vec2 min = uiBL + ui / 2.f;
    const Vec2 max = uiTR + ui / 2.f;
    const Vec2 corner = display * Vec2(min.x, ui.y - max.y) / ui;
    const Vec2 size = display * (max - min) / ui;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace Fish
