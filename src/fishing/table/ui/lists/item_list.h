#pragma once

#include <unordered_map>

#include "fishing/vocabulary.h"
#include "platform/ui/ui_component.h"

namespace Fish {

/// A list whose items are its children, known by index. The child that it begins with is the template item, from which
/// further items are copied; it counts as item 0.
class ItemList : public Platform::UiComponent {
public:
    /// The entries, empty ones included.
    int itemCount() const { return static_cast<int>(items.size()); }
    virtual Ref<SceneObject> GetItem(int index) const;

    /// Enters the item, with empty entries for the indices before it, and makes room for it.
    void SetItem(int index, const Ref<SceneObject>& item);
    /// Enters a new instance of a template; at the index -1, as the last child. Empty when it does not load.
    Ref<SceneObject> Load(const std::string& bundleName, const std::string& templateName, int index = -1);

    /// Destroys the items at once. Without `clearAll` the template item stays, inactive.
    void Clear(bool clearAll = false);

    void OnCreate() override;

protected:
    virtual void MakeRoom(int index, const Ref<SceneObject>& item) = 0;
    /// Sets the list's offsets, but leaves its anchored position as it was.
    void Resize(Vec2 offsetMin, Vec2 offsetMax);

    void DropReferences() override;

    Ref<SceneObject> templateItem;
    std::unordered_map<int, Ref<SceneObject>> items;
};

}  // namespace Fish
