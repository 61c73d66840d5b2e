#pragma once

#include <algorithm>
#include <vector>

#include "framework/ui/ui_base.h"

namespace VelKit {

/// Windows in lists under a key, oldest first. Hooks change these lists while they are walked, so a walk takes a copy.
template <class Key>
class WindowLists {
public:
    using List = std::vector<Ref<UIBase>>;
    using Map = Platform::OrderedMap<Key, List>;

    /// Tells whether the window was not in the list yet.
    bool Add(const Key& key, const Ref<UIBase>& window) {
        List& list = lists[key];
        if (std::ranges::find(list, window) != list.end()) return false;
        list.push_back(window);
        return true;
    }

    void Remove(const Key& key, const Ref<UIBase>& window) {
        if (lists.count(key)) std::erase(lists[key], window);
    }

    /// A window that was never active has no destroy hook to unlist it, so destroyed ones are passed over.
    Ref<UIBase> First(const Key& key) const {
        if (!lists.count(key)) return {};
        for (const Ref<UIBase>& window : lists.at(key)) {
            if (window) return window;
        }
        return {};
    }

    List NewestFirst(const Key& key) const {
        List list = Platform::ValueOr(lists, key);
        std::ranges::reverse(list);
        return list;
    }

    /// List after list.
    List AllNewestFirst() const {
        List all;
        for (const auto& [key, list] : lists) all.insert(all.end(), list.rbegin(), list.rend());
        return all;
    }

    Map lists;
};

/// The open windows of each layer. Items are in none.
class LayerLists : public WindowLists<UIType> {
public:
    /// Front to back, in the order in which they claim the shared backgrounds: by their values read as unsigned.
    static constexpr UIType kLayers[] = {UIType::SceneBg, UIType::CHANGE,  UIType::Click,    UIType::LoadingUI,
                                         UIType::GuideUI, UIType::PopUpUI, UIType::MiddleUI, UIType::NormalUI};

    LayerLists() {
        for (const UIType layer : kLayers) lists[layer];
    }

    /// Tells whether the window has joined its layer.
    bool Join(const Ref<UIBase>& window) { return window->uiType != UIType::ItemUI && Add(window->uiType, window); }

    /// A script may have changed the window's layer since it joined, so it is looked for in all.
    void Leave(const Ref<UIBase>& window) {
        for (const UIType layer : kLayers) Remove(layer, window);
    }

    /// The live list. Throws for `ItemUI`.
    const List& Of(UIType layer) const {
        if (!lists.count(layer)) throw Platform::KeyError("The layer {} has no window list", static_cast<int>(layer));
        return lists.at(layer);
    }
};

}  // namespace VelKit
