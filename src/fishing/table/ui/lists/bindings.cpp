#include "fishing/table/ui/lists/ui_grid.h"
#include "fishing/table/ui/lists/ui_scroll_rect_snap.h"
#include "fishing/table/ui/lists/ui_scroll_view.h"
#include "platform/core/describe.h"

namespace Fish {
namespace {

using namespace Platform;

void DescribeLists() {
    Describe<ItemList, UiComponent>("ItemList")
        .Property("itemCount", &ItemList::itemCount)
        .Method("GetItem", &ItemList::GetItem)
        .Method("Load", &ItemList::Load, {-1})
        .Method("Clear", &ItemList::Clear, {false});
    Describe<UIGrid, ItemList>("UIGrid").Method("Copy", &UIGrid::Copy, {true}).Method("RemoveAt", &UIGrid::RemoveAt);
    Describe<UIScrollView, ItemList>("UIScrollView")
        .Field("horizontal", &UIScrollView::horizontal)
        .Field("scrollRect", &UIScrollView::scrollRect)
        .Field("contentAddSize", &UIScrollView::contentAddSize)
        .Method("Copy", &UIScrollView::Copy)
        .Method("AnimListX", &UIScrollView::AnimListX);

    Describe<UIScrollRect, ScrollView>("UIScrollRect")
        .Field("scrollView", &UIScrollRect::scrollView)
        .Field("itemSize", &UIScrollRect::itemSize)
        .Field("optimize", &UIScrollRect::optimize)
        .Method("UpdateSize", &UIScrollRect::UpdateSize);
    Describe<UIScrollRectSnap, ScrollView>("UIScrollRectSnap")
        .Field("itemSize", &UIScrollRectSnap::itemSize)
        .Field("spring", &UIScrollRectSnap::spring)
        .Field("ignoreAdjustWhenStart", &UIScrollRectSnap::ignoreAdjustWhenStart)
        .Field("arrowSrc", &UIScrollRectSnap::arrowSrc)
        .Field("arrowDst", &UIScrollRectSnap::arrowDst)
        .Method("Refresh", &UIScrollRectSnap::Refresh);
}

const Bindings kBindings(DescribeLists);

}  // namespace
}  // namespace Fish
