/*
 * Hands out rising sorting orders in a depth-first walk, each parent before its children. A node
 * that starts only raises the shared flag, so nodes that start before the same late update share
 * one walk. The manager then clears the flag, starts again at 1 and carries the counter from the
 * first root into the second.
 */
#include "presentation/frame/sorting_node.h"

#include "platform/animation/particles/particle_renderer.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"

namespace Halmora {

using namespace Platform;

bool SortingNodeManager::needSorting = false;

void SortingNode::OnStart() { SortingNodeManager::needSorting = true; }

void SortingNodeManager::OnLateUpdate() {
    if (!std::exchange(needSorting, false)) return;
    sortingOrder = 1;
    if (!mainCanvas) mainCanvas = Scene::Find("main_canvas");
    if (!UIManager) UIManager = Scene::Find("UIManager");
    if (mainCanvas) Traverse(mainCanvas, false);
    if (UIManager) Traverse(UIManager, false);
}

void SortingNodeManager::Traverse(const Ref<SceneObject>& object, bool isBelowNode) {
    const auto node = object->GetComponent<SortingNode>();
    if (node) {
        SortNode(*node);
    } else if (isBelowNode && object->GetComponent<ParticleSystem>()) {
        if (const auto renderer = object->GetComponent<ParticleSystem>()->GetRenderer()) Number(*renderer);
    }
    // Once set, the mark holds for the whole subtree, so a particle system several levels below a
    // node is numbered too.
    for (const Ref<SceneObject>& child : object->Children()) Traverse(child, isBelowNode || node);
}

void SortingNodeManager::SortNode(const SortingNode& node) {
    if (const auto renderer = node.GetComponent<Renderer>()) {
        Number(*renderer);
        return;
    }
    const auto canvas = node.Node()->GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    // A canvas left in its layer takes no number, so the next drawable gets the order it would
    // have had.
    if (canvas->SortingLayerName() != "MessageBox") Number(*canvas);
    if (node.needTouch) node.Node()->GetOrAddComponent<GraphicRaycaster>();
}

void SortingNodeManager::Number(Drawable& drawable) {
    drawable.SetSortingLayerName("Popup");
    drawable.SetSortingOrder(sortingOrder++);
}

}  // namespace Halmora
