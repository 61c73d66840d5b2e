#pragma once

#include "platform/render/drawable.h"

namespace Halmora {

/// Marks a part of the fishing UI that is drawn in its place in the hierarchy, among canvases, models and particles.
/// Its renderer is sorted, or else a canvas that it is given; and so are the particle systems below it.
class SortingNode : public Platform::Component {
public:
    void OnStart() override;

    bool needTouch = false;  ///< Its canvas takes touches.
};

/// Numbers the sorting nodes below "main_canvas" and then "UIManager" in the sorting layer "Popup". A canvas in the
/// layer "MessageBox" stays there.
class SortingNodeManager : public Platform::Component {
public:
    /// Asks for the numbering to be done again, late in this frame.
    static bool needSorting;

    void OnLateUpdate() override;

private:
    void Traverse(const Platform::Ref<Platform::SceneObject>& object, bool isBelowNode);
    void SortNode(const SortingNode& node);
    void Number(Platform::Drawable& drawable);

    int sortingOrder = 1;  ///< The next to hand out.
    Platform::Ref<Platform::SceneObject> mainCanvas;
    Platform::Ref<Platform::SceneObject> UIManager;
};

}  // namespace Halmora
