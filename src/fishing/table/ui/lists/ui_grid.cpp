/*
 * Fills a grid with copies of the template item and lengthens the rectangle as items are entered.
 * `Copy` goes through `SetItem`, which calls `MakeRoom`; that one measures by the number of
 * children, not by the index it is given.
 */
#include "fishing/table/ui/lists/ui_grid.h"

#include "platform/ui/layout/grid_layout.h"

namespace Fish {

using namespace Platform;

Ref<SceneObject> UIGrid::Copy(int index, bool setItem) {
    if (!templateItem) return {};
    if (index == 0) {
        templateItem->SetActive(true);
        return templateItem;
    }
    const Ref<SceneObject> item = Instantiate(templateItem, Node());
    if (setItem) SetItem(index, item);
    return item;
}

void UIGrid::RemoveAt(int index) {
    // Takes the entry out of the map before its object is destroyed; the other entries keep their
    // indices.
    const auto entry = items.extract(index);
    if (!entry) throw KeyError("The grid has no item {}", index);
    Destroy(entry.mapped());
}

void UIGrid::MakeRoom(int, const Ref<SceneObject>&) {
    const auto layout = GetComponent<GridLayout>();
    const Ref<RectTransform>& rect = GetRectTransform();
    const Axis along = layout->StartAxis();
    const auto fixed = along == kVertical ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount;
    const float perLine = layout->Constraint() == fixed ? static_cast<float>(layout->ConstraintCount())
                                                        : std::trunc(rect->Size()[along] / layout->CellSize()[along]);
    // Seven children at three per line need ceil(7 / 3) = 3 lines. The lower bound of 1 prevents a
    // division by zero when a cell is longer than the rectangle.
    const float lines = std::ceil(static_cast<float>(Node()->ChildCount()) / std::max(1.f, perLine));

    const Vec4 padding = layout->Padding();
    const Vec2 length = (layout->Spacing() + layout->CellSize()) * lines + 2.f * Vec2(padding.x, padding.w);
    if (along == kVertical) {
        Resize(rect->OffsetMin(), {length.x, rect->OffsetMax().y});
    } else {
        Resize({rect->OffsetMin().x, -length.y}, rect->OffsetMax());
    }
}

}  // namespace Fish
