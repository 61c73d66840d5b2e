/*
 * Describes the list and scrolling components to the platform under fixed names, handing the
 * function that does so to a static Bindings object. ItemList carries what UIGrid and UIScrollView
 * share, and the two scroll rectangles build on ScrollView. The names are strings apart from the
 * member pointers, so the compiler does not notice when the two no longer match.
 */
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
        .Method("SetItem", &ItemList::SetItem)
        .Method("Load", &ItemList::Load, {-1})
        .Method("Clear", &ItemList::Clear, {false});
    // GetItem, SetItem, Load and Clear come with ItemList, so only what the grid adds is listed.
    Describe<UIGrid, ItemList>("UIGrid").Method("Copy", &UIGrid::Copy, {true}).Method("RemoveAt", &UIGrid::RemoveAt);
    Describe<UIScrollView, ItemList>("UIScrollView")
        .Field("horizontal", &UIScrollView::horizontal)
        .Field("scrollRect", &UIScrollView::scrollRect)
        .Field("contentAddSize", &UIScrollView::contentAddSize)
        .Method("Copy", &UIScrollView::Copy)
        .Method("AnimListX", &UIScrollView::AnimListX)
        .Method("ListenScroll", &UIScrollView::ListenScroll)
        .Method("ListenEndDrag", &UIScrollView::ListenEndDrag);

    // UIScrollRect and UIScrollView each have entries called ListenScroll and ListenEndDrag, bound
    // to their own members.
    Describe<UIScrollRect, ScrollView>("UIScrollRect")
        .Field("scrollView", &UIScrollRect::scrollView)
        .Field("itemSize", &UIScrollRect::itemSize)
        .Field("optimize", &UIScrollRect::optimize)
        .Method("UpdateSize", &UIScrollRect::UpdateSize)
        .Method("ListenScroll", &UIScrollRect::ListenScroll)
        .Method("ListenEndDrag", &UIScrollRect::ListenEndDrag);
    // Approximately is a static member and so goes through StaticMethod, as it needs no object.
    Describe<UIScrollRectSnap, ScrollView>("UIScrollRectSnap")
        .Field("itemSize", &UIScrollRectSnap::itemSize)
        .Field("spring", &UIScrollRectSnap::spring)
        .Field("ignoreAdjustWhenStart", &UIScrollRectSnap::ignoreAdjustWhenStart)
        .Field("arrowSrc", &UIScrollRectSnap::arrowSrc)
        .Field("arrowDst", &UIScrollRectSnap::arrowDst)
        .Method("Refresh", &UIScrollRectSnap::Refresh)
        .Method("SetTargetH", &UIScrollRectSnap::SetTargetH)
        .Method("SetTargetV", &UIScrollRectSnap::SetTargetV)
        .Method("ListenScrollEnd", &UIScrollRectSnap::ListenScrollEnd)
        .StaticMethod("Approximately", &UIScrollRectSnap::Approximately);
}

const Bindings kBindings(DescribeLists);

}  // namespace
}  // namespace Fish
