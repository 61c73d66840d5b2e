/*
 * Adds an arrow flip and script callbacks to the opening and closing of a drop-down.
 */
#include "framework/ui/dropdown_extend.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace VelKit {

using namespace Platform;

void DropdownExtend::Show() {
    DropDown::Show();
    if (Arrow) Arrow->SetLocalScale({1, -1, 1});
    if (const auto shown = Node()->Find("Dropdown List")) {
        const auto canvas = shown->GetComponent<Canvas>();
        // Puts the open list one step above the order it was given, so 10 becomes 11.
        canvas->SetSortingOrder(canvas->SortingOrder() + 1);
    }
    if (ShowFunc) ShowFunc();
}

void DropdownExtend::Hide() {
    // Closing destroys the list inside this call, and scripts are to hear of that once.
    isHiding = true;
    DropDown::Hide();
    isHiding = false;
    NoteHidden();
}

void DropdownExtend::DestroyList(const Ref<SceneObject>& closed) {
    // Outside `Hide`, this is the sole notice of the closing, and it comes before the base class
    // destroys the list.
    if (!isHiding) Guard("closing a drop-down", [this] { NoteHidden(); });
    DropDown::DestroyList(closed);
}

void DropdownExtend::NoteHidden() {
    if (Arrow) Arrow->SetLocalScale({1, 1, 1});
    if (HideFunc) HideFunc();
}

}  // namespace VelKit
