/*
 * Keeps a position for every entry but a window only for those in view. Changes of the data end in
 * `Rebuild`, which lays out the entries from the first changed one, resizes the content and
 * forgets the shown range; scrolling goes straight to `ShowVisibleRange`. That finds the range by
 * binary search, opens what is lacking and closes what has left. Opening a window can run code
 * that changes the list, so indices are checked again afterwards.
 */
#include "mahjong/hall/widgets/scroll_view_ext.h"

#include <algorithm>

#include "framework/ui/ui_manager.h"
#include "platform/core/numbers.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void ScrollViewExt::OnCreate() {
    scrollUIbase = scrollobject->GetComponent<UIBase>();
    _scrollRect = GetComponent<ScrollView>();
    _isVertical = _scrollRect->vertical;
    _scrollContent = _scrollRect->content;
    _viewPort = _scrollRect->viewport ? _scrollRect->viewport : _scrollRect->GetRectTransform();
    _scrollRect->valueChanged += {this, &ScrollViewExt::OnScroll};
}

void ScrollViewExt::DropReferences() {
    _scrollItemDatas.clear();
    _scrollRect = nullptr;
    Component::DropReferences();
}

void ScrollViewExt::UpdateData(const Value::Array& list) {
    // Closes the windows instead of destroying them, so that the new entries can reuse them.
    ClearItems(false);
    InsertData(0, list);
}

void ScrollViewExt::InsertData(int32_t index, const Value::Array& list) {
    // An index equal to the count is valid and appends.
    if (index < 0 || index > Count()) throw IndexError("Cannot insert at {} in a list of {}", index, Count());

    std::vector<ScrollItemData> entries;
    if (!list.empty()) {
        // The template's size is read once per insertion and stored in each entry, so entries of
        // different insertions may differ in size.
        const Vec2 size = RectTransform::Of(UIManager::GetScrollItem(scrollUIbase)->Node())->Size();
        for (const Value& data : list) entries.push_back({.width = size.x, .height = size.y, .data = data});
    }
    _scrollItemDatas.insert(_scrollItemDatas.begin() + index, entries.begin(), entries.end());
    Rebuild(index);
}

void ScrollViewExt::RemoveData(int32_t start, int32_t end) {
    end = std::min(end, Count());
    if (start < 0 || start >= end) return;
    // The entries hold the only link from the list to their windows, so these must be closed
    // before the erasure.
    Hide(start, end);
    _scrollItemDatas.erase(_scrollItemDatas.begin() + start, _scrollItemDatas.begin() + end);
    Rebuild(start);
}

void ScrollViewExt::ClearItems(bool destroy) {
    // The list is emptied before the first window closes, so code that runs on closing already
    // finds no entries.
    for (const ScrollItemData& item : std::exchange(_scrollItemDatas, {})) {
        destroy ? UIManager::DestroyUI(item.node) : UIManager::CloseUI(item.node);
    }
    _startIndex = _endIndex = -1;
}

void ScrollViewExt::ScrollTo(int32_t index, float offset) {
    const ScrollItemData& item = At(_scrollItemDatas, std::min(index, Count() - 1));
    Vec3 position = _scrollContent->Node()->LocalPosition();
    // Entries have a y of 0 or less, so the content moves up by its negative: for a row at -200
    // and an offset of 10 it goes to 190, which leaves the row 10 below the top edge.
    _isVertical ? position.y = -item.y - offset : position.x = -item.x - offset;
    _scrollContent->Node()->SetLocalPosition(position);
    ShowVisibleRange();
}

float ScrollViewExt::GetRateOfProgress() const {
    const Axis axis = _isVertical ? kVertical : kHorizontal;
    return _scrollContent->Node()->Position()[axis] / (_scrollContent->Size() - _viewPort->Size())[axis] * 100;
}

// The order counts: the content's size comes from the last entry's place, and the visible range is
// limited by the content's size. The reset to -1 makes the range differ from the stored one, so
// the windows are placed anew even when the same indices stay in view.
void ScrollViewExt::Rebuild(int32_t from) {
    LayOut(from);
    ResizeContent();
    _startIndex = _endIndex = -1;
    ShowVisibleRange();
}

void ScrollViewExt::LayOut(int32_t from) {
    // Each entry's place depends only on the one before it, so those before `from` stay valid.
    for (int32_t index = from; index < Count(); ++index) {
        ScrollItemData& item = _scrollItemDatas[index];
        const ScrollItemData* previous = index > 0 ? &_scrollItemDatas[index - 1] : nullptr;
        const Vec2 corner = previous ? CornerAfter(*previous) : Vec2(0);
        item.id = index;
        item.x = corner.x;
        item.y = corner.y;
        // The running maximum never falls from one entry to the next, which the binary search
        // needs even when entries in a line differ in size.
        item.reach = std::max(previous ? previous->reach : 0, _isVertical ? item.height - item.y : item.x + item.width);
    }
}

Vec2 ScrollViewExt::CornerAfter(const ScrollItemData& previous) const {
    // With 3 columns, entries of 100 by 50 and a spacing of 10 and 5, entry 2 lies at (220, 0).
    // Its id plus 1 divides by 3, so entry 3 starts a row at (0, -55).
    const bool endsLine = Remainder(previous.id + 1, _isVertical ? ColCount : RowCount) == 0;
    const float beside = previous.x + previous.width + _spacing.x;
    const float below = previous.y - previous.height - _spacing.y;
    if (_isVertical) return endsLine ? Vec2(0, below) : Vec2(beside, previous.y);
    return endsLine ? Vec2(beside, 0) : Vec2(previous.x, below);
}

void ScrollViewExt::ResizeContent() {
    if (_scrollItemDatas.empty()) return _scrollContent->SetSizeDelta(Vec2(0));
    const ScrollItemData& last = _scrollItemDatas.back();
    _scrollContent->SetSizeAlong(_isVertical ? kVertical : kHorizontal,
                                 std::max(0.f, _isVertical ? last.height - last.y : last.x + last.width));
}

void ScrollViewExt::ShowVisibleRange() {
    if (_scrollItemDatas.empty()) return;

    // Distances run along the list from its first line, whichever way that is.
    const Axis axis = _isVertical ? kVertical : kHorizontal;
    const float view = _viewPort->Size()[axis];
    const Vec3 position = _scrollContent->Node()->LocalPosition();
    // Dragging past either end counts as resting at that end. For content shorter than the view
    // this is negative: 300 in a view of 500 gives -200, and the range still covers all entries,
    // since the far edge is then 300.
    const float scrolled =
        std::min(std::max(_isVertical ? position.y : -position.x, 0.f), _scrollContent->Size()[axis] - view);
    const auto countWhile = [this](auto holds) {
        return static_cast<int32_t>(std::ranges::partition_point(_scrollItemDatas, holds) - _scrollItemDatas.begin());
    };
    const int32_t start = countWhile([&](const auto& item) { return item.reach < scrolled; });
    // The count less 1 is the last index, inclusive. With ten rows of 100, a view of 250 and 150
    // scrolled, only row 0 ends before 150 and row 4 starts at 400, so the range is 1 to 4.
    const int32_t end =
        countWhile([&](const auto& item) { return (_isVertical ? -item.y : item.x) <= scrolled + view; }) - 1;
    if (start == _startIndex && end == _endIndex) return;

    // After a change of the data, a window may be anywhere.
    const auto [shownFrom, shownTo] = _startIndex < 0 ? std::pair(0, Count()) : std::pair(_startIndex, _endIndex + 1);
    // Stored before a window opens, since a nested call from `Show` compares with it and may
    // replace it.
    _startIndex = start;
    _endIndex = end;
    for (int32_t index = start; index <= end && index < Count(); ++index) Show(index);
    // Closes the old entries on either side of the new range. Going from 2 to 6 to 4 to 8 hides 2
    // and 3, and the second call gets an empty range.
    Hide(shownFrom, std::min(start, shownTo));
    Hide(std::max(end + 1, shownFrom), shownTo);
    if (OnValueChanged) OnValueChanged(start, end);
}

void ScrollViewExt::Show(int32_t index) {
    if (!_scrollItemDatas[index].node) {
        // The window's hooks may change the list, so nothing of it is held across this call.
        const auto window = UIManager::InstantiateUI(scrollUIbase, Value(_scrollItemDatas[index].data));
        // The entry may be gone by now, or a nested call may have given it a window; the spare one
        // is closed.
        if (index >= Count() || _scrollItemDatas[index].node) return UIManager::CloseUI(window);
        _scrollItemDatas[index].node = window;
        window->Node()->SetParent(_scrollContent->Node(), Keep::Local);
        window->Node()->SetLocalScale(Vec3(1));
        window->RefreshUIDepth();
    }
    const ScrollItemData& item = _scrollItemDatas[index];
    // The margins shift only the windows, not the stored layout: a `left` of 10 and a `top` of 20
    // move each by 10 to the right and 20 down.
    const Vec2 padding(left - right, bottom - top);
    item.node->Node()->SetLocalPosition({item.x + padding.x, item.y + padding.y, 0});
    item.node->Node()->SetSiblingIndex(item.id);
}

void ScrollViewExt::Hide(int32_t from, int32_t to) {
    for (int32_t index = from; index < std::min(to, Count()); ++index) {
        // Clearing the link makes `Show` ask for a new window when the entry comes back into view.
        UIManager::CloseUI(std::exchange(_scrollItemDatas[index].node, nullptr));
    }
}

}  // namespace Halmora
