/*
 * Builds the parts of an open list: a template that sorts above the rest, an active copy of it,
 * stacked rows and a blocker behind. The caller runs `PrepareTemplate` before `Open`, because the
 * copy takes its canvas from the template and `MakeBlocker` reads that canvas. `Arrange` needs the
 * rows to exist already. No state is kept here, so the caller owns the list and the blocker and
 * has to destroy them.
 */
#include "platform/ui/widgets/pop_up_list.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"

namespace Platform::PopUpList {
namespace {

void SortByItself(const Ref<SceneObject>& object, int layer, int order) {
    const auto canvas = object->GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerId(layer);
    canvas->SetSortingOrder(order);
    object->GetOrAddComponent<GraphicRaycaster>();
}

/// The layer of the canvas that sorts the object.
int SortingLayerAt(const Ref<SceneObject>& object) {
    // Climbs past nested canvases that leave the sorting to one further up. Without a canvas the
    // layer is 0.
    Ref<Canvas> canvas = Canvas::Above(object);
    while (canvas && !canvas->OverridesSorting() && !canvas->IsRoot()) canvas = Canvas::Above(canvas->Node()->Parent());
    return canvas ? canvas->SortingLayerId() : 0;
}

void KeepInside(const Ref<RectTransform>& list, const Ref<RectTransform>& bounds) {
    const Rect area = list->BoundsIn(bounds->Node());
    const Rect room = bounds->GetRect();
    constexpr float kRounding = 0.01f;
    for (Axis axis : {kHorizontal, kVertical}) {
        // The tolerance keeps a list that exactly fits from being flipped by rounding. Each axis
        // is judged by itself and flipped at most once.
        if (area.Min()[axis] < room.Min()[axis] - kRounding || area.Max()[axis] > room.Max()[axis] + kRounding) {
            list->Flip(axis);
        }
    }
}

void Link(const Ref<Control>& previous, const Ref<Control>& next) {
    // Left and right also step through the rows, as up and down do.
    previous->selectOnDown = previous->selectOnRight = next;
    next->selectOnUp = next->selectOnLeft = previous;
}

}  // namespace

void PrepareTemplate(const Ref<SceneObject>& listTemplate) {
    // The parent is asked, since from the second opening on the template has a sorting canvas of
    // its own.
    SortByItself(listTemplate, SortingLayerAt(listTemplate->Parent()), kSortingOrder);
    listTemplate->GetOrAddComponent<CanvasGroup>();
}

Ref<SceneObject> Open(const Ref<SceneObject>& listTemplate) {
    const auto list = Instantiate(listTemplate, listTemplate->Parent());
    list->SetName("Dropdown List");
    list->SetActive(true);
    return list;
}

void Arrange(const Ref<RectTransform>& list, const Ref<RectTransform>& rowTemplate, std::span<const Ref<Control>> rows,
             const Ref<RectTransform>& bounds) {
    const Ref<RectTransform> content = rowTemplate->ParentRect();
    const float rowY = rowTemplate->Node()->LocalPosition().y;
    // The margins below and above the template row, taken before the content is resized. With
    // content from -28 to 0 and a row 20 high, centred at -14, both are 4. Three rows then need 4
    // + 60 + 4 = 68.
    const float below = rowTemplate->GetRect().Min().y + rowY - content->GetRect().Min().y;
    const float above = content->GetRect().Max().y - rowTemplate->GetRect().Max().y - rowY;
    const float height = rowTemplate->Size().y;

    content->SetSizeDelta({content->SizeDelta().x, below + height * rows.size() + above});
    // A list 150 high around content of 68 loses 82. A list that is shorter than its content keeps
    // its height.
    if (const float spare = list->Size().y - content->Size().y; spare > 0) {
        list->SetSizeDelta(list->SizeDelta() - Vec2(0, spare));
    }
    // Comes after the shrinking, as the final height decides whether the list fits.
    KeepInside(list, bounds);

    for (size_t i = 0; i < rows.size(); ++i) {
        const Ref<RectTransform>& row = rows[i]->GetRectTransform();
        row->SetAnchors({row->AnchorMin().x, 0}, {row->AnchorMax().x, 0});
        // Counted from the bottom edge, so the first row gets the highest place. In the example
        // above, with pivots at the middle, the rows lie at 54, 34 and 14.
        row->SetAnchoredPosition({row->AnchoredPosition().x, below + height * (rows.size() - 1 - i + row->Pivot().y)});
        row->SetSizeDelta({row->SizeDelta().x, height});
        if (i > 0) Link(rows[i - 1], rows[i]);
    }
}

Ref<SceneObject> MakeBlocker(const Ref<SceneObject>& canvasObject, const Ref<SceneObject>& list, Callback onClick) {
    const auto blocker = SceneObject::Create("Blocker", canvasObject);
    blocker->SetLayer(list->Layer());
    RectTransform::Of(blocker)->Fill();
    const auto listCanvas = list->GetComponent<Canvas>();
    // One below the list, so that the rows get their taps and the blocker gets those beside them.
    SortByItself(blocker, listCanvas->SortingLayerId(), listCanvas->SortingOrder() - 1);
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->AddComponent<Button>()->clicked += std::move(onClick);
    return blocker;
}

}  // namespace Platform::PopUpList
