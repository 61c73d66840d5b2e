#pragma once

#include <memory>

#include "platform/render/drawable.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

class CanvasBatch;

enum class CanvasMode {
    Overlay,  ///< Over every camera's picture. World units are screen pixels.
    Camera,   ///< Fills the view of its camera, at the plane distance. With no camera it is an overlay.
    World,    ///< Stays where its object is placed, for every camera to see.
};

/// Bits for the vertex data that a canvas hands to shaders beyond position, colour and the first texture coordinates.
namespace ShaderChannel {
constexpr int kUv1 = 1, kUv2 = 2;
}

/// Draws the graphics at and below its object, parents before children and siblings in order.
///
/// The topmost canvas is the root. Its mode, camera, plane distance and scale factor hold for all canvases below, and
/// outside the world mode it sets its own rectangle and placement; they come back if it is later put under another. A
/// nested canvas is drawn as part of the one above unless it overrides sorting: then it is sorted among renderers and
/// canvases by its own layer and order, is seen by its own object's layer, and escapes the masks above it.
class Canvas : public Drawable {
public:
    Canvas();
    ~Canvas() override;

    /// The nearest canvas at or above the object, or none.
    static Ref<Canvas> Above(const Ref<SceneObject>& object);

    /// Brings every root's rectangle, every layout and every mesh up to date, as happens before each drawing.
    static void UpdateAll();

    Ref<RectTransform> GetRectTransform() const;
    Ref<Canvas> Root() const;
    bool IsRoot() const { return !Outer(); }

    CanvasMode Mode() const { return Root()->mode; }
    void SetMode(CanvasMode value);
    Ref<Camera> WorldCamera() const { return Root()->worldCamera; }
    void SetWorldCamera(Ref<Camera> value);
    float PlaneDistance() const { return Root()->planeDistance; }
    void SetPlaneDistance(float value);

    /// The camera for screen points: none for an overlay, and in the world mode the main one unless another is set.
    Ref<Camera> EventCamera() const;

    /// Screen pixels for each canvas unit; an enabled scaler sets it. In the world mode, the density of glyphs alone.
    float ScaleFactor() const { return Root()->scaleFactor; }
    void SetScaleFactor(float value);

    bool OverridesSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);

    int ShaderChannels() const { return shaderChannels; }
    void SetShaderChannels(int channels);

    /// Makes a root follow the screen, its camera and its scaler now.
    void Fit();

    /// What this canvas draws, kept from frame to frame. Null when it is hidden, or drawn as part of another.
    std::shared_ptr<const CanvasBatch> Batch() const { return batch; }
    /// The enabled canvases, in the order of enabling.
    static const std::vector<Ref<Canvas>>& Enabled();

    void Enqueue(DrawQueue& queue) override;
    void DrawPart(int part, Camera* camera) override;

    void OnAttach() override { GetRectTransform(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

private:
    friend void DescribeCanvases();

    struct Placement;

    Ref<Canvas> Outer() const;
    bool IsOverlay() const;
    bool DrawsByItself() const;
    void TakeOverPlacement();
    void ReleasePlacement();
    void UpdateBatch();

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    float scaleFactor = 1;
    bool overrideSorting = false;
    int shaderChannels = 0;

    std::unique_ptr<Placement> authored;  ///< What the object had before the screen took it over.
    std::shared_ptr<CanvasBatch> batch;
};

}  // namespace Platform
