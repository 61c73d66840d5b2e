#pragma once

#include <span>

#include "platform/core/delegate.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

class Control;

/// The steps of opening a list above everything else, for the drop-down and for widgets that resemble it.
namespace PopUpList {

inline constexpr int kSortingOrder = 30000;

/// Gives the template a canvas with its own sorting, a ray-caster and a canvas group, where it lacks them.
void PrepareTemplate(const Ref<SceneObject>& listTemplate);

/// An active copy beside the template, named "Dropdown List".
Ref<SceneObject> Open(const Ref<SceneObject>& listTemplate);

/// Stacks the rows, which are copies of `rowTemplate` beside it, from the top. Fits their parent to them, shrinks a
/// list that is taller than that, and flips one that would leave `bounds` to the other side of its anchor.
void Arrange(const Ref<RectTransform>& list, const Ref<RectTransform>& rowTemplate, std::span<const Ref<Control>> rows,
             const Ref<RectTransform>& bounds);

/// Makes "Blocker", which covers `canvasObject` just behind the list and calls `onClick` for a tap outside the list.
Ref<SceneObject> MakeBlocker(const Ref<SceneObject>& canvasObject, const Ref<SceneObject>& list, Callback onClick);

}  // namespace PopUpList
}  // namespace Platform
