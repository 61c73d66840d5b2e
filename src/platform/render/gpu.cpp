/*
 * Carries out draws, clears, copies and pixel reads with OpenGL ES, working on one shared state
 * that holds the current view. A draw first binds the view's targets and viewport, then fills the
 * per-draw property block, sets the scissor box and issues the mesh for each wanted pass. Changing
 * targets or matrices only marks the view as unpublished; the shader globals are written at the
 * next bind, so several changes in a row cost one write. Plain copies bind framebuffers directly,
 * and the next draw binds the view again.
 */
#include "platform/render/gpu.h"

#include <GLES3/gl3.h>

#include "platform/core/lasting.h"
#include "platform/core/numbers.h"
#include "platform/render/display.h"
#include "platform/render/fixed_state.h"
#include "platform/render/framebuffer.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"

namespace Platform::Gpu {
namespace {

struct State {
    View view;
    // Written by PublishView alone, so it matches the view only while `isViewPublished` is true.
    Mat4 viewProjection{1};
    bool isViewPublished = false;
    bool invertsCulling = false;
    Ref<RenderTexture> screen;
    PropertyBlock perDraw;

    PropertyId model = "uModel";
    PropertyId tint = "uTint";
    PropertyId mainTexture = "_MainTex";
    PropertyId mainTexel = "uMainTexel";
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

RenderTexture& OrScreen(const Ref<RenderTexture>& target) { return target ? *target : *ScreenTarget(); }

/// Left, bottom, width and height in whole pixels.
glm::ivec4 ToPixels(Vec2 min, Vec2 max) {
    const glm::ivec2 from(RoundToInt<int16_t>(min.x), RoundToInt<int16_t>(min.y));
    const glm::ivec2 to(RoundToInt<int16_t>(max.x), RoundToInt<int16_t>(max.y));
    // Edges are rounded rather than sizes, so neighbouring boxes meet without a gap: 10.4 to 20.6
    // becomes 10 to 21, a width of 11. A reversed box gets size 0, because OpenGL rejects negative
    // sizes.
    return {from, glm::max(to - from, 0)};
}

void SetScissor(std::optional<glm::ivec4> box) {
    if (!box) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box->x, box->y, box->z, box->w);
}

void PublishView(State& state) {
    static const PropertyId kView = "uView", kProjection = "uProjection", kViewProjection = "uViewProjection",
                            kCameraPosition = "uCameraPosition", kTargetSize = "uTargetSize";
    const View& view = state.view;
    const Vec2 size = OrScreen(view.color).Size();
    state.viewProjection = view.projection * view.worldToCamera;
    PropertyBlock& globals = Shader::Globals();
    globals.SetMatrix(kView, view.worldToCamera);
    globals.SetMatrix(kProjection, view.projection);
    globals.SetMatrix(kViewProjection, state.viewProjection);
    // The last column of the inverted view matrix is the camera's place in the world.
    globals.SetVector(kCameraPosition, glm::inverse(view.worldToCamera)[3]);
    // A target of 200 by 100 gives (200, 100, 0.005, 0.01).
    globals.SetVector(kTargetSize, Vec4(size, 1.f / size));
    state.isViewPublished = true;
}

void BindView(bool withDepth) {
    State& state = TheState();
    Framebuffer::ForDrawing().Bind(&OrScreen(state.view.color), withDepth ? &OrScreen(state.view.depth) : nullptr);
    const glm::ivec4 viewport = ToPixels(state.view.viewport.Min(), state.view.viewport.Max());
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    // This has to come before a draw works out its clip box, since BoxOnScreen reads
    // `viewProjection`.
    if (!state.isViewPublished) PublishView(state);
}

// Projects the four corners and takes the upright box around them, so a rotated clip lets through
// more than its exact outline. With identity matrices and a 200 by 100 viewport at the origin, a
// clip from (0, 0) to (0.5, 0.5) runs from pixel (100, 50) to (150, 75), a box of 50 by 25.
glm::ivec4 BoxOnScreen(const Rect& clip, const Mat4& localToWorld) {
    const Rect& viewport = TheState().view.viewport;
    const Mat4 toClip = TheState().viewProjection * localToWorld;
    Vec2 min(1), max(-1);
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec4 point = toClip * Vec4(clip.Min() + corner * glm::max(clip.Size(), 0.f), 0, 1);
        min = glm::min(min, Vec2(point) / point.w);
        max = glm::max(max, Vec2(point) / point.w);
    }
    const auto inViewport = [&](Vec2 point) { return viewport.Min() + (point + 1.f) / 2.f * viewport.Size(); };
    return ToPixels(inViewport(min), inViewport(max));
}

/// False when the material has no shader that works.
bool DrawPasses(const Draw& draw, const Material& material, const PropertyBlock* properties, bool isMirrored) {
    const Ref<Shader>& shader = material.GetShader();
    if (!shader) return false;
    State& state = TheState();
    // The per-draw block stands first so that a draw's own texture and tint go before the
    // material's values.
    const PropertyLookup lookup{{&state.perDraw, properties, &material, &Shader::Globals()}};
    if (const auto* main = std::get_if<Ref<Texture>>(lookup.Find(state.mainTexture)); main && *main) {
        // Reciprocals come first here, the other way round from `uTargetSize`: a 64 by 32 texture
        // gives (0.015625, 0.03125, 64, 32). The lookup points at `perDraw`, so the passes below
        // see the value.
        state.perDraw.SetVector(state.mainTexel, Vec4(1.f / (*main)->Size(), (*main)->Size()));
    }
    const auto drawPass = [&](int index) {
        Program* program = shader->Variant(index, material.Keywords());
        if (!program) return false;
        program->Use(lookup);
        ApplyFixedState(shader->Source().passes[index], lookup, isMirrored);
        draw.mesh->Issue(draw.submesh);
        return true;
    };
    // A pass asked for by number skips the checks on detail level and enabled passes.
    if (draw.pass != kAllPasses) return drawPass(draw.pass);
    for (int index = 0; index < shader->PassCount(); ++index) {
        const PassSource& pass = shader->Source().passes[index];
        const bool isWanted = pass.lod <= Quality::Current().maximumShaderLod && material.IsPassEnabled(pass.name);
        // An unwanted pass is no failure, but a wanted one without a program ends the draw, and
        // the caller then falls back to the error material.
        if (isWanted && !drawPass(index)) return false;
    }
    return true;
}

// The view must be bound already, because this sets neither targets nor viewport.
void DrawInBoundView(const Draw& draw, const Mat4& localToWorld, const PropertyBlock* properties, bool isMirrored) {
    if (!draw.mesh) return;
    State& state = TheState();
    state.perDraw.Clear();
    state.perDraw.SetMatrix(state.model, localToWorld);
    state.perDraw.SetColor(state.tint, draw.tint);
    if (draw.texture) state.perDraw.SetTexture(state.mainTexture, draw.texture);
    SetScissor(draw.clip ? std::optional(BoxOnScreen(*draw.clip, localToWorld)) : std::nullopt);
    if (!draw.material || !DrawPasses(draw, *draw.material, properties, isMirrored)) {
        // The model matrix is still in `perDraw` and the scissor is still set, so the error draw
        // lands where the real one would have.
        DrawPasses({draw.mesh, draw.submesh}, *Material::Builtin(BuiltinShader::kError), nullptr, isMirrored);
    }
    // Otherwise the block would hold on to the draw's texture until the next draw.
    state.perDraw.Clear();
}

bool IsMirrored(const Mat4& localToWorld) {
    // A negative determinant means the transform reverses the winding of triangles. A scale of
    // (-1, 1, 1) counts as mirrored, unless culling is inverted too, when the two cancel out.
    return (glm::determinant(glm::mat3(localToWorld)) < 0) != InvertsCulling();
}

void CopyBound(const RenderTexture& source, int width, int height, GLbitfield buffers) {
    // The scissor test also cuts blits, so a box left by an earlier draw would crop the copy.
    SetScissor(std::nullopt);
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, width, height, buffers, GL_NEAREST);
}

}  // namespace

const View& CurrentView() { return TheState().view; }

void SetView(const View& view) {
    State& state = TheState();
    state.view = view;
    // The screen is named by the empty handle, which stays right when its size changes.
    if (view.color == state.screen) state.view.color = nullptr;
    if (view.depth == state.screen) state.view.depth = nullptr;
    state.isViewPublished = false;
}

void SetTarget(const Ref<RenderTexture>& target) { SetTarget(target, target); }

void SetTarget(const Ref<RenderTexture>& color, const Ref<RenderTexture>& depth) {
    const Rect whole = Rect::FromCorners(Vec2(0), color ? color->Size() : Screen::Size());
    SetView({color, depth, whole, CurrentView().worldToCamera, CurrentView().projection});
}

// The view stays published, since no shader global depends on the viewport and BindView sets it
// each time.
void SetViewport(Rect viewport) { TheState().view.viewport = viewport; }

void SetMatrices(const Mat4& worldToCamera, const Mat4& projection) {
    SetView({CurrentView().color, CurrentView().depth, CurrentView().viewport, worldToCamera, projection});
}

void SetInvertCulling(bool invert) { TheState().invertsCulling = invert; }
bool InvertsCulling() { return TheState().invertsCulling; }

void Clear(std::optional<Color> color, bool depth) {
    if (!Display::IsOpen()) return;
    BindView(true);
    const View& view = CurrentView();
    const bool isWhole = view.viewport == Rect::FromCorners(Vec2(0), OrScreen(view.color).Size());
    // glClear ignores the viewport but obeys the scissor box, so a partial viewport is turned into
    // one.
    SetScissor(isWhole ? std::nullopt : std::optional(ToPixels(view.viewport.Min(), view.viewport.Max())));
    // The write masks limit glClear as well, and an earlier pass may have left them closed.
    glColorMask(true, true, true, true);
    glDepthMask(true);
    glStencilMask(0xff);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Submit(const Draw& draw, const Mat4& localToWorld, const PropertyBlock* properties) {
    if (!Display::IsOpen()) return;
    BindView(true);
    DrawInBoundView(draw, localToWorld, properties, IsMirrored(localToWorld));
}

void Submit(std::span<const Draw> draws, const Mat4& localToWorld) {
    if (!Display::IsOpen()) return;
    BindView(true);
    const bool isMirrored = IsMirrored(localToWorld);
    for (const Draw& draw : draws) DrawInBoundView(draw, localToWorld, nullptr, isMirrored);
}

void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material, int pass) {
    const Ref<Texture> from = source ? source : Ref<Texture>(ScreenTarget());
    const Ref<RenderTexture> to = &OrScreen(destination);
    // This precedes the early return, so the destination becomes the active target even when
    // nothing is drawn.
    SetTarget(to);
    if (!Display::IsOpen() || (from == to && !material)) return;
    // A texture can't be sampled while it is being drawn to, so the picture takes a detour through
    // a temporary one. The inner calls have distinct ends and don't come back here.
    if (from == to) {
        const auto copy = RenderTexture::GetTemporary({to->Width(), to->Height(), 0, to->Shape().format});
        Blit(from, copy);
        Blit(copy, to, material, pass);
        return RenderTexture::ReleaseTemporary(copy);
    }
    // A software driver copies rows of memory many times faster than it shades pixels.
    const auto rendered = from.As<RenderTexture>();
    if (!material && rendered && from->Size() == to->Size() && rendered->Shape().format == to->Shape().format) {
        Framebuffer::ForReading().Bind(rendered.Get(), nullptr);
        Framebuffer::ForDrawing().Bind(to.Get(), nullptr);
        return CopyBound(*rendered, to->Width(), to->Height(), GL_COLOR_BUFFER_BIT);
    }
    // Opened after SetTarget, so leaving it restores the matrices but keeps the destination
    // active.
    const ViewScope scope;
    SetMatrices(Mat4(1), Mat4(1));
    BindView(false);
    Draw draw{Mesh::Quad(), 0, material ? material : Material::Builtin(BuiltinShader::kCopy), from};
    if (material) draw.pass = pass;
    // The matrix doubles x, y and z and leaves w at 1, so a corner at 0.5 lands at 1, the target's
    // edge. Passing false keeps inverted culling out of blits.
    DrawInBoundView(draw, Mat4(glm::mat3(2)), nullptr, false);
}

void CopyDepth(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (!Display::IsOpen()) return;
    RenderTexture& from = OrScreen(source);
    Framebuffer::ForReading().Bind(nullptr, &from);
    Framebuffer::ForDrawing().Bind(nullptr, &OrScreen(destination));
    // The source's size is used for both ends, which is why the two targets must match.
    CopyBound(from, from.Width(), from.Height(), GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Picture ReadPixels(int x, int y, int width, int height) {
    if (!Display::IsOpen()) throw StateError("There are no pixels to read while no display is open");
    RenderTexture& target = OrScreen(CurrentView().color);
    if (target.Shape().format != TargetFormat::Rgba8) {
        const ViewScope scope;
        // Blit makes the new target active, so the call below reads from it, and the view's handle
        // keeps it alive until the scope ends.
        Blit(&target, Make<RenderTexture>(TargetShape{target.Width(), target.Height()}));
        return ReadPixels(x, y, width, height);
    }
    Picture picture(width, height);
    Framebuffer::ForReading().Bind(&target, nullptr);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    if (&target != ScreenTarget().Get()) return picture;

    // The screen is opaque, whatever alpha the draws have left on it.
    for (int row = std::max(-y, 0); row < std::min(height, target.Height() - y); ++row) {
        for (int column = std::max(-x, 0); column < std::min(width, target.Width() - x); ++column) {
            picture.At(column, row)[3] = 255;
        }
    }
    return picture;
}

void CopyScreenToWindow(int width, int height) {
    Framebuffer::ForReading().Bind(ScreenTarget().Get(), nullptr);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    CopyBound(*ScreenTarget(), width, height, GL_COLOR_BUFFER_BIT);
}

const Ref<RenderTexture>& ScreenTarget() {
    Ref<RenderTexture>& screen = TheState().screen;
    // Checked on each call, so a change of screen size takes effect at the next use; handles taken
    // earlier keep the old texture.
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height()) {
        screen = Make<RenderTexture>(TargetShape{Screen::Width(), Screen::Height(), 24});
    }
    return screen;
}

}  // namespace Platform::Gpu
