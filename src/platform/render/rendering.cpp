#include "platform/render/rendering.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/lasting.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/display.h"
#include "platform/render/gpu.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"

namespace Platform::Rendering {
namespace {

constexpr float kOverlayDepth = 10000;

struct State {
    State() { FrameLoop::On(FramePhase::Drawing) += &DrawFrame; }

    Chain<> willDraw;
    Chain<> drawOnTop;
    std::vector<Ref<Camera>> cameras;
    DrawQueue overlays;
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

void RenderCameras() {
    auto& cameras = TheState().cameras;
    Camera::CollectAll(cameras);
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->IsActiveAndEnabled()) Guard("rendering a camera", [&] { camera->Render(); });
    }
    cameras.clear();
}

void DrawOverlays() {
    const Vec2 size = Screen::Size();
    Gpu::SetTarget(nullptr);
    Gpu::SetMatrices(glm::scale(Mat4(1), Vec3(1, 1, -1)),
                     glm::ortho(0.f, size.x, 0.f, size.y, -kOverlayDepth, kOverlayDepth));
    Gpu::Clear(std::nullopt);
    PublishSurroundings();
    DrawQueue& overlays = TheState().overlays;
    overlays.Collect(nullptr);
    overlays.DrawOpaque();
    overlays.DrawTransparent();
    overlays.Clear();
    DrawOnTop().CallGuarded("drawing on top of the frame");
}

}  // namespace

Chain<>& WillDraw() { return TheState().willDraw; }
Chain<>& DrawOnTop() { return TheState().drawOnTop; }
void JoinFrameLoop() { TheState(); }

void DrawFrame() {
    WillDraw().CallGuarded("preparing to draw");
    if (DebugDraw::IsEnabled()) DebugDraw::Collecting().CallGuarded("collecting debug outlines");
    if (Display::IsOpen()) {
        Gpu::SetTarget(nullptr);
        Gpu::Clear(Color::Black());
        RenderCameras();
        DrawOverlays();
    }
    DebugDraw::Discard();
    RenderTexture::TrimPool();
}

}  // namespace Platform::Rendering
