/*
 * Lays out equal items in one row or column and switches off those outside the visible part.
 * `UIScrollView` takes its origin and item size from the template item, and `SetItem` leads to
 * `MakeRoom`, which places an item and resizes the content. `UIScrollRect` listens to its own
 * scrolling and goes through the view's entries on each change. Its `itemSize` is a separate field
 * from the view's and has to be set as well: at zero no item would count as visible.
 */
#include "fishing/table/ui/lists/ui_scroll_view.h"

#include "platform/tween/tweens.h"

namespace Fish {

using namespace Platform;

void UIScrollView::OnCreate() {
    ItemList::OnCreate();
    if (!templateItem) return;
    const auto rect = RectTransform::Of(templateItem);
    origin = {rect->OffsetMin().x, rect->OffsetMax().y};
    itemSize = rect->Size();
}

Ref<SceneObject> UIScrollView::Copy(int index) {
    if (!templateItem) return {};
    // `Clear` leaves the template item inactive, so the first call after it reuses that object,
    // whatever the index.
    const bool needsCopy = index != 0 && templateItem->IsActiveSelf();
    const Ref<SceneObject> item = needsCopy ? Instantiate(templateItem, Node()) : templateItem;
    item->SetActive(true);
    // Item 0 needs no entry, because `GetItem` answers with the template item for it.
    if (index != 0) SetItem(index, item);
    return item;
}

void UIScrollView::MakeRoom(int index, const Ref<SceneObject>& item) {
    const auto rect = RectTransform::Of(item);
    if (itemSize == Vec2(0)) itemSize = rect->Size();

    // Offsets grow upward, so a column runs to negative y. With a height of 80 and an origin of 0,
    // item 2 reaches from -160 to -240.
    const Vec2 step(itemSize.x, -itemSize.y);
    const Vec2 begin = origin + step * static_cast<float>(index);
    const Vec2 end = origin + step * static_cast<float>(index + 1);
    const bool isLast = index >= Node()->ChildCount() - 1;
    if (horizontal) {
        rect->SetOffsets({begin.x, rect->OffsetMin().y}, {end.x, rect->OffsetMax().y});
        if (isLast) Resize({0, 0}, {end.x + contentAddSize, 0});
    } else {
        rect->SetOffsets({rect->OffsetMin().x, end.y}, {rect->OffsetMax().x, begin.y});
        if (isLast) Resize({0, end.y - contentAddSize}, {0, 0});
    }
}

void UIScrollView::AnimListX(float dist) {
    for (int index = 0; index < Node()->ChildCount(); ++index) {
        const auto rect = RectTransform::Of(Node()->Child(index));
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(dist, 0));
        // The delays start the items in turn: 0 for the first, 0.1 for the second, 0.2 for the
        // third.
        Tweens::SlideX(rect, 0, 0.2f)->SetDelay(0.1f * static_cast<float>(index));
    }
}

void UIScrollView::ListenScroll(Callback callback) {
    if (scrollRect) scrollRect->ListenScroll(std::move(callback));
}

void UIScrollView::ListenEndDrag(Callback callback) {
    if (scrollRect) scrollRect->ListenEndDrag(std::move(callback));
}

void UIScrollRect::OnStart() {
    UpdateSize();
    ListenToSelf();
}

void UIScrollRect::ListenScroll(Callback callback) {
    onScroll = std::move(callback);
    ListenToSelf();
}

void UIScrollRect::ListenToSelf() {
    // Both `OnStart` and `ListenScroll` come here, in either order; removing first keeps `OnMoved`
    // from running twice per change.
    valueChanged -= {this, &UIScrollRect::OnMoved};
    valueChanged += {this, &UIScrollRect::OnMoved};
}

void UIScrollRect::OnMoved(Vec2) {
    if (onScroll) onScroll();
    if (!optimize || !scrollView || !(horizontal || vertical)) return;

    const Axis axis = vertical ? kVertical : kHorizontal;
    const float scrolled = std::abs(content->AnchoredPosition()[axis]);
    for (int index = 0; scrollView && index < scrollView->itemCount(); ++index) {
        const float begin = itemSize[axis] * static_cast<float>(index);
        if (const Ref<SceneObject> item = scrollView->GetItem(index)) {
            // Scrolled by 150 in a viewport of 300 with items of 100, items 1 to 4 are active:
            // item 0 ends at 100, and item 5 begins at 500, past the edge at 450.
            item->SetActive(begin < scrolled + viewportSize[axis] && begin + itemSize[axis] > scrolled);
        }
    }
}

void UIScrollRect::OnEndDrag(const Ref<PointerEvent>& event) {
    ScrollView::OnEndDrag(event);
    if (onEndDrag) onEndDrag();
}

void UIScrollRect::DropReferences() {
    onScroll = onEndDrag = nullptr;
    ScrollView::DropReferences();
}

}  // namespace Fish
