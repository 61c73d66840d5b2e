#include "framework/ui/scalers.h"

#include "framework/ports.h"
#include "framework/ui/ui_bg_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace VelKit {

using namespace Platform;

namespace {

constexpr float kDesignWidth = 1664;
constexpr float kDesignHeight = 752;

float ScreenRatio() {
    const Vec2 size = Screen::Size();
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

float DesignRatio() { return FrameworkPorts::Get().config.designRatio(); }

}  // namespace

void MCanvasScaler::changeSize() {
    scale = ScreenRatio();
    SetScaleMode(ScaleMode::ScaleWithScreen);
    SetReferenceResolution({kDesignWidth, kDesignHeight});
    SetScreenMatch(ScreenMatch::WidthOrHeight);
    SetMatchWidthOrHeight(scale > DesignRatio() ? 1 : scale <= 1.33f ? 0.25f : 0.3f);
}

float UIBgScaler::GetRealH(bool isPad) const { return isPad && isBasePadBg ? 1000 : kDesignHeight; }

float UIBgScaler::Match() const {
    // The canvas's scaler may not have had its turn yet in the frame in which the screen changes.
    const auto backgrounds = UIManager::BgManager();
    const auto deciding = scaler || !backgrounds ? scaler : backgrounds->GetComponent<MCanvasScaler>();
    if (!deciding) return 1;
    deciding->changeSize();
    return deciding->MatchWidthOrHeight();
}

void UIBgScaler::changeSize() {
    const Vec2 screen = Screen::Size();
    const float height = GetRealH(ScreenRatio() < DesignRatio());
    if (screen.x < screen.y) {
        const auto canvas = Canvas::Above(Node());
        if (!canvas) return;
        scale = canvas->GetRectTransform()->Size().y / height;
    } else if (Match() == 1) {
        scale = std::max(screen.x / (screen.y / height * kDesignWidth), 1.f);
    } else {
        scale = std::max(screen.y / (screen.x / kDesignWidth * height), 1.f);
    }
    Node()->SetLocalScale({scale, scale, 1});
}

void UIBgSpecialScaler::changeSize() {
    if (ScreenRatio() >= std::max(DesignRatio(), 2.f)) return;
    scale = 1334 / kDesignWidth;
    Node()->SetLocalScale({scale, scale, 1});
}

}  // namespace VelKit
