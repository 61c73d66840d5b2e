#include <glm/gtc/matrix_transform.hpp>

#include "harness.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_batch.h"
#include "support/ui_scene.h"

using namespace Platform;

namespace {

/// A screen of 300 images and labels. It lies beside the view, so that a software driver's filling, which is the same
/// on both sides, does not hide the cost of submitting.
struct StillScreen {
    StillScreen() {
        Display::Open({.offScreen = true});
        Screen::Resize(1280, 720);
        canvas = Testing::AddRootCanvas();
        Testing::AddCrowdedScreen(canvas->Node());
        Canvas::UpdateAll();
        Gpu::SetTarget(nullptr);
        Gpu::SetMatrices(Mat4(1), glm::ortho(-2000.f, -1000.f, 0.f, 720.f));
        // The first draw compiles the shader and uploads the buffers.
        canvas->Batch()->Submit(true);
        Gpu::ReadPixels(0, 0, 1, 1);
    }
    ~StillScreen() {
        DestroyNow(canvas->Node());
        Display::Close();
    }

    Ref<Canvas> canvas;
};

void SubmitCanvases(benchmark::State& state) {
    const StillScreen screen;
    DrawQueue queue;
    for (auto _ : state) {
        Canvas::UpdateAll();
        queue.Collect(nullptr);
        queue.DrawTransparent();
    }
}

void DrawFinishedBuffers(benchmark::State& state) {
    const StillScreen screen;
    const auto batch = screen.canvas->Batch();
    for (auto _ : state) Gpu::Submit(batch->Draws(), batch->ToWorld());
}

const Bench::Ratio kRatio("ui.still", 2, SubmitCanvases, DrawFinishedBuffers);

}  // namespace
