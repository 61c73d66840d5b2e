#pragma once

#include "fishing/table/ui/lists/item_list.h"

namespace Fish {

/// Grows its rectangle, downward or to the right, to hold what the grid layout beside it arranges.
class UIGrid : public ItemList {
public:
    /// The template item, made active, for index 0; else a copy of it, which is entered only with `setItem`. Empty
    /// without a template item.
    Ref<SceneObject> Copy(int index, bool setItem = true);

    /// Throws `KeyError` for an index without an entry.
    void RemoveAt(int index);

protected:
    void MakeRoom(int index, const Ref<SceneObject>& item) override;
};

}  // namespace Fish
