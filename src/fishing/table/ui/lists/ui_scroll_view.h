#pragma once

#include "fishing/table/ui/lists/item_list.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Fish {

class UIScrollRect;

/// One row or column of equal items, placed by index from where the template item lies. Its own rectangle is the
/// content of a scroll area, and grows with the last item.
class UIScrollView : public ItemList {
public:
    Ref<SceneObject> GetItem(int index) const override { return index == 0 ? templateItem : ItemList::GetItem(index); }

    /// The template item, made active, for index 0 and for the first item after `Clear`; else a copy of it. Empty
    /// without a template item.
    Ref<SceneObject> Copy(int index);

    /// Slides the items in from that far to the right, one after another.
    void AnimListX(float dist);

    /// Handed to `scrollRect`, if there is one.
    void ListenScroll(Callback callback);
    void ListenEndDrag(Callback callback);

    void OnCreate() override;

    bool horizontal = false;
    Ref<UIScrollRect> scrollRect;
    float contentAddSize = 0;  ///< Room after the last item.

protected:
    void MakeRoom(int index, const Ref<SceneObject>& item) override;

private:
    Vec2 origin{};  ///< The left and top offsets of item 0.
    Vec2 itemSize{};
};

/// The scroll area of a `UIScrollView`, which keeps active only the items that overlap it.
class UIScrollRect : public Platform::ScrollView {
public:
    /// Each replaces the callback before it.
    void ListenScroll(Callback callback);
    void ListenEndDrag(Callback callback) { onEndDrag = std::move(callback); }

    /// Call it when the area has another size.
    void UpdateSize() { viewportSize = GetRectTransform()->Size(); }

    void OnStart() override;
    void OnEndDrag(const Ref<Platform::PointerEvent>& event) override;

    Ref<UIScrollView> scrollView;
    Vec2 itemSize{};
    bool optimize = true;  ///< Without it, all items are left as they are.

protected:
    void DropReferences() override;

private:
    void ListenToSelf();
    void OnMoved(Vec2);

    Callback onScroll;
    Callback onEndDrag;
    Vec2 viewportSize{};
};

}  // namespace Fish
