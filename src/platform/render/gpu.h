#pragma once

#include <optional>
#include <span>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"

namespace Platform {

constexpr int kAllPasses = -1;

/// One sub-mesh with one material. Keep finished draws and submit them again each frame: that allocates nothing.
struct Draw {
    Ref<Mesh> mesh;
    int submesh = 0;
    Ref<Material> material;
    Ref<Texture> texture;      ///< Stands in for "_MainTex" when it is set.
    Color tint{1, 1, 1, 1};    ///< `uTint` in the shader.
    std::optional<Rect> clip;  ///< In the mesh's own XY plane. Nothing is drawn outside the box it covers on screen.
    int pass = kAllPasses;
};

/// Draws at once. With no display open, drawing does nothing. An empty target always means the screen.
namespace Gpu {

/// Where and how the next draw lands.
struct View {
    Ref<RenderTexture> color;
    Ref<RenderTexture> depth;  ///< Whose depth and stencil are used.
    Rect viewport;
    Mat4 worldToCamera{1};
    Mat4 projection{1};
};

const View& CurrentView();
void SetView(const View& view);

/// Puts the view back as it was when the scope began.
class ViewScope {
public:
    ViewScope() : saved(CurrentView()) {}
    ViewScope(const ViewScope&) = delete;
    ~ViewScope() { SetView(saved); }

private:
    View saved;
};

/// Makes a target the active one, with a viewport that covers it.
void SetTarget(const Ref<RenderTexture>& target);
void SetTarget(const Ref<RenderTexture>& color, const Ref<RenderTexture>& depth);
void SetViewport(Rect viewport);
void SetMatrices(const Mat4& worldToCamera, const Mat4& projection);

/// Swaps front and back faces, for drawing through a mirror.
void SetInvertCulling(bool invert);
bool InvertsCulling();

/// Clears the viewport: its colour when one is given, and its depth and stencil when asked.
void Clear(std::optional<Color> color, bool depth = true);

/// A draw without a mesh is skipped; one without a material is magenta.
void Submit(const Draw& draw, const Mat4& localToWorld, const PropertyBlock* properties = nullptr);
void Submit(std::span<const Draw> draws, const Mat4& localToWorld);

/// Covers the destination with the source, which is the material's "_MainTex"; with no material it is a plain copy. The
/// destination stays the active target. An empty source is the screen, and a source may be its own destination.
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material = nullptr,
          int pass = kAllPasses);

/// Copies the depth and stencil of one target into another of its size.
void CopyDepth(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination);

/// An area of the active target; what lies outside it is transparent. Throws `StateError` with no display.
Picture ReadPixels(int x, int y, int width, int height);

/// Stretches the screen over the window's own buffer, of this size.
void CopyScreenToWindow(int width, int height);

/// The texture behind the screen, which is another one after a change of size.
const Ref<RenderTexture>& ScreenTarget();

}  // namespace Gpu
}  // namespace Platform
