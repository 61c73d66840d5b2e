/*
 * Pops windows in and out with tweens, and looks up, switches, clears, re-parents and re-layers
 * scene objects. The functions share no state: each works on the nodes it is given. Clearing and
 * re-parenting ignore a null node, while the others need a live one.
 */
#include <ranges>

#include "framework/core/util.h"
#include "framework/ui/ui_dialog_ani.h"
#include "framework/ui/ui_manager.h"
#include "platform/scene/destruction.h"
#include "platform/tween/tweens.h"

// The tree of scene objects, and pops.
namespace VelKit {

using namespace Platform;

// The object is active and at full scale before the tween is built, so a scale it had earlier does
// not carry over.
void Util::ShowUI(Node transf, Callback call) {
    transf->SetActive(true);
    transf->SetLocalScale(Vec3(1));
    const auto sequence = Tweens::NewSequence();
    UIDialogAni::AppendPopIn(sequence, transf);
    sequence->OnComplete(std::move(call));
}

void Util::HideUI(Node transf, Callback call) {
    const auto sequence = Tweens::NewSequence();
    UIDialogAni::AppendPopOut(sequence, transf);
    // The object stays active while the pop-out plays. It is tested again at the end, since it may
    // be gone by then, and the callback runs either way.
    sequence->OnComplete([transf, call] {
        if (transf) transf->SetActive(false);
        if (call) call();
    });
}

Ref<SceneObject> Util::Child(Node go, std::string_view subnode) { return go->Find(subnode); }

void Util::SetChildsActive(Node target, bool active) {
    for (Node child : target->Children()) child->SetActive(active);
}

void Util::ClearChild(Node go) {
    if (!go) return;
    // Going from the last child back, a child that leaves the list does not shift those still to
    // visit.
    for (Node child : go->ChildrenInPlace() | std::views::reverse) Destroy(child);
}

void Util::ClearUIBaseChild(Node go) {
    if (!go) return;
    const auto children = go->Children();
    for (Node child : children | std::views::reverse) {
        const auto window = child->GetComponent<UIBase>();
        // Children without a `UIBase` stay attached.
        if (!window) continue;
        child->SetParent(nullptr);
        UIManager::DestroyUI(window);
    }
}

void Util::SetParent(Node obj, Node parent) {
    if (!obj || !parent) return;
    obj->SetParent(parent);
    // The resets follow the attachment, so that scale and angles are relative to the new parent.
    obj->SetPosition(Vec3(0));
    obj->SetLocalScale(Vec3(1));
    obj->SetLocalEulerAngles(Vec3(0));
}

void Util::ChangeLayer(Node root, int32_t layer) {
    root->SetLayer(layer);
    for (Node child : root->Children()) ChangeLayer(child, layer);
}

}  // namespace VelKit
