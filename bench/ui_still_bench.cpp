#include <vector>

#include <GLES3/gl3.h>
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

/// What a hand-written renderer keeps of one finished draw: the driver's names, and the range of indices.
struct FinishedDraw {
    GLuint program = 0;
    GLuint layout = 0;
    GLenum unit = GL_TEXTURE0;
    GLuint texture = 0;
    GLint model = -1;
    GLint viewProjection = -1;
    GLsizei count = 0;
    uintptr_t offset = 0;
};

/// Submits each draw once through the platform, and notes what it left bound.
std::vector<FinishedDraw> Finish(const CanvasBatch& batch) {
    std::vector<FinishedDraw> finished;
    for (const Draw& draw : batch.Draws()) {
        Gpu::Submit(std::span(&draw, 1), batch.ToWorld());
        GLint program = 0, layout = 0, unit = 0, texture = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &layout);
        glGetUniformiv(program, glGetUniformLocation(program, "_MainTex"), &unit);
        glActiveTexture(GL_TEXTURE0 + unit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glActiveTexture(GL_TEXTURE0);
        const auto& submeshes = draw.mesh->Data().submeshes;
        uintptr_t offset = 0;
        for (int i = 0; i < draw.submesh; ++i) offset += submeshes[i].size() * sizeof(uint32_t);
        const auto count = static_cast<GLsizei>(submeshes[draw.submesh].size());
        finished.push_back({static_cast<GLuint>(program), static_cast<GLuint>(layout), GL_TEXTURE0 + GLenum(unit),
                            static_cast<GLuint>(texture), glGetUniformLocation(program, "uModel"),
                            glGetUniformLocation(program, "uViewProjection"), count, offset});
    }
    return finished;
}

void SubmitCanvases(benchmark::State& state) {
    const StillScreen screen;
    DrawQueue queue;
    for (auto _ : state) {
        Canvas::UpdateAll();
        queue.Collect(nullptr);
        queue.DrawTransparent();
    }
}

/// The buffers as they are in the driver, drawn by hand with the same programs, textures, matrices and blending. It
/// gives the same picture.
void DrawFinishedBuffers(benchmark::State& state) {
    const StillScreen screen;
    const auto batch = screen.canvas->Batch();
    const std::vector<FinishedDraw> draws = Finish(*batch);
    const Mat4 model = glm::scale(Mat4(1), {1, 1, 0}) * batch->ToWorld();
    const Mat4 viewProjection = Gpu::CurrentView().projection * Gpu::CurrentView().worldToCamera;
    for (auto _ : state) {
        for (const FinishedDraw& draw : draws) {
            glUseProgram(draw.program);
            glUniformMatrix4fv(draw.model, 1, false, &model[0][0]);
            glUniformMatrix4fv(draw.viewProjection, 1, false, &viewProjection[0][0]);
            glActiveTexture(draw.unit);
            glBindTexture(GL_TEXTURE_2D, draw.texture);
            glBindVertexArray(draw.layout);
            glDrawElements(GL_TRIANGLES, draw.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(draw.offset));
        }
    }
}

const Bench::Ratio kRatio("ui.still", 2, SubmitCanvases, DrawFinishedBuffers);

}  // namespace
