#pragma once

#include "framework/ui/ui_base.h"
#include "mahjong/vocabulary.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Halmora {

/// One entry of a list. Its corner is the top left one, in the content's space, where y falls from 0.
struct ScrollItemData {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    Value data;
    int32_t id = 0;
    Ref<VelKit::UIBase> node;  ///< Only while it is in view.
    float reach = 0;           ///< How far along the list this entry or an earlier one extends.
};

/// A list or a grid on a scroll view's object, which has windows only for the entries in view and reuses them. Each
/// window gets its entry's data as its parameter. The content and the item template have their pivots at the top left.
///
///     list->UpdateData(Value::Array(rows.begin(), rows.end()));
///
/// Scrolling costs the same for any number of entries. The object must have been active before the first call.
class ScrollViewExt : public Platform::Component {
public:
    void OnCreate() override;

    void UpdateData(const Value::Array& list);
    void AppendData(const Value::Array& list) { InsertData(Count(), list); }
    void InsertData(int32_t index, const Value::Array& list);
    /// Removes the entries from `start` up to, but without, `end`.
    void RemoveData(int32_t start, int32_t end);
    /// The windows are destroyed, or else hidden for reuse.
    void ClearItems(bool destroy);

    /// Brings the entry to the start of the view. Throws when the list is empty.
    void ScrollTo(int32_t index, float offset = 0);
    /// In percent, from the content's place in the world.
    float GetRateOfProgress() const;

    int32_t Count() const { return static_cast<int32_t>(_scrollItemDatas.size()); }
    const std::vector<ScrollItemData>& Items() const { return _scrollItemDatas; }

    Ref<SceneObject> scrollobject;  ///< The item template.
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    Platform::Vec2 _spacing{0, 0};
    int32_t RowCount = 1;  ///< Entries in each column of a horizontal list.
    int32_t ColCount = 1;  ///< Entries in each row of a vertical list.
    /// Told the first and the last entry in view, whenever they or the data change.
    Delegate<void(int32_t start, int32_t end)> OnValueChanged;

protected:
    void DropReferences() override;

private:
    void Rebuild(int32_t from);
    void LayOut(int32_t from);
    Platform::Vec2 CornerAfter(const ScrollItemData& previous) const;
    void ResizeContent();
    void OnScroll(Platform::Vec2) { ShowVisibleRange(); }
    void ShowVisibleRange();
    void Show(int32_t index);
    void Hide(int32_t from, int32_t to);

    bool _isVertical = true;
    std::vector<ScrollItemData> _scrollItemDatas;
    Ref<Platform::ScrollView> _scrollRect;
    Ref<Platform::RectTransform> _scrollContent;
    Ref<Platform::RectTransform> _viewPort;
    Ref<VelKit::UIBase> scrollUIbase;
    int32_t _startIndex = -1;
    int32_t _endIndex = -1;
};

}  // namespace Halmora
