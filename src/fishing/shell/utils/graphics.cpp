#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/utils.h"
#include "fishing/table/space/position.h"
#include "platform/core/lasting.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rich_label.h"

namespace Fish {

using namespace Platform;

namespace {

/// Empty while the content has no such shader.
const Ref<Material>& GrayMaterial() {
    static Lasting<Ref<Material>> grayMat;
    if (!*grayMat) {
        if (const Ref<Shader> shader = Shader::Find("UI/Gray")) *grayMat = Make<Material>(shader);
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
