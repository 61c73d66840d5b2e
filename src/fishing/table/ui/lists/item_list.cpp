/*
 * Keeps a map from index to child object for a list node. `Load` makes an instance under the node
 * and hands it to `SetItem`, which stores it and lets the derived class place it and grow the list
 * through `MakeRoom`. `OnCreate` remembers the first child as the template item but does not enter
 * it in the map.
 */
#include "fishing/table/ui/lists/item_list.h"

#include "fishing/shell/asset.h"

namespace Fish {

using namespace Platform;

void ItemList::OnCreate() {
    if (Node()->ChildCount() > 0) templateItem = Node()->Child(0);
}

Ref<SceneObject> ItemList::GetItem(int index) const {
    const auto entry = items.find(index);
    return entry == items.end() ? nullptr : entry->second;
}

void ItemList::SetItem(int index, const Ref<SceneObject>& item) {
    // With entries 0 and 1 and the index 4, this adds empty entries 2 and 3. An entry that exists
    // already is left alone.
    for (int key = itemCount(); key < index; ++key) items.try_emplace(key);
    items[index] = item;
    if (item) MakeRoom(index, item);
}

Ref<SceneObject> ItemList::Load(const std::string& bundleName, const std::string& templateName, int index) {
    const Ref<SceneObject> item = Asset::LoadTemplate(Node(), bundleName, templateName);
    if (item) SetItem(index == -1 ? Node()->ChildCount() - 1 : index, item);
    return item;
}

void ItemList::Clear(bool clearAll) {
    // A copy, since destroying a child changes the node's own list.
    const std::vector<Ref<SceneObject>> children = Node()->Children();
    for (int index = static_cast<int>(children.size()) - 1; index >= (clearAll ? 0 : 1); --index) {
        DestroyNow(children[index]);
        items.erase(index);
    }
    // An item need not have been entered under its index among the children.
    std::erase_if(items, [](const auto& entry) { return !entry.second && !entry.second.IsEmpty(); });
    if (templateItem) templateItem->SetActive(false);
}

void ItemList::Resize(Vec2 offsetMin, Vec2 offsetMax) {
    const Ref<RectTransform>& rect = GetRectTransform();
    const Vec2 position = rect->AnchoredPosition();
    rect->SetOffsets(offsetMin, offsetMax);
    rect->SetAnchoredPosition(position);
}

void ItemList::DropReferences() {
    items.clear();
    templateItem = nullptr;
    UiComponent::DropReferences();
}

}  // namespace Fish
