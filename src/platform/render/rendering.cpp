#include "platform/render/rendering.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/clock.h"
#include "platform/core/lasting.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/display.h"
#include "platform/render/gpu.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene.h"

namespace Platform::Rendering {
namespace {

constexpr float kOverlayDepth = 10000;
/// After a scene load, the frames in which the new scene has shown what it shows at once.
constexpr int64_t kFramesToSettle = 2;

struct State {
    State() {
        FrameLoop::On(FramePhase::Drawing) += &DrawFrame;
        Scene::OnLoaded() += [this](const std::string&) { loadedAt = Clock::FrameCount(); };
    }

    Chain<> willDraw;
    Chain<> drawOnTop;
    std::vector<Ref<Camera>> cameras;
    DrawQueue overlays;
    int64_t loadedAt = -1;  ///< The frame of the latest scene load, until the pictures it left unseen have gone.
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

/// Once a new scene has settled, the pictures that only the scenes before it drew leave the driver. A library may
/// hold them for a later screen; that screen decodes them again from their files.
void ReleaseUnseenPictures() {
    int64_t& loadedAt = TheState().loadedAt;
    if (loadedAt < 0 || Clock::FrameCount() - loadedAt < kFramesToSettle) return;
    PixelTexture::ReleaseUnseenSince(std::exchange(loadedAt, -1));
}

}  // namespace

Chain<>& WillDraw() { return TheState().willDraw; }
Chain<>& DrawOnTop() { return TheState().drawOnTop; }
void JoinFrameLoop() { TheState(); }

void DrawFrame() {
    WillDraw().CallGuarded("preparing to draw");
    if (DebugDraw::IsEnabled()) DebugDraw::Collecting().CallGuarded("collecting debug outlines");
    if (Display::IsOpen()) {
        Display::AwaitLastFrame();
        Gpu::SetTarget(nullptr);
        Gpu::Clear(Color::Black());
        RenderCameras();
        DrawOverlays();
        ReleaseUnseenPictures();
    }
    DebugDraw::Discard();
    RenderTexture::TrimPool();
}

}  // namespace Platform::Rendering
