#pragma once

#include "fishing/vocabulary.h"

namespace Fish {

/// On the root of every popup. The layer adds one to a template that has none.
class UIPopupProperty : public Component {
public:
    void OnDestroy() override;

    float order = 0;       ///< A popup is drawn over those of a lower order.
    float depth = 1;       ///< The room along z that it keeps from the next popup.
    std::string nodeName;  ///< "BUNDLE_TEMPLATE", set by the layer.
};

/// The fishing game's one overlay for windows, message boxes, toasts and screen effects. The first child of its object
/// is the canvas that holds them. Nothing is cached: a popup closes by being destroyed.
///
///     Asset::LoadTemplate({}, "ui_base", "UIManager");  // the layer, once in each scene
///     const auto shop = UIPopup::Load<ShopWindow>("ui_shop", "shop", true);
///
/// Whatever cannot be opened gives an empty handle. With `checkReduplicate`, so does a popup that is open already.
class UIPopup : public Component {
public:
    using Text = const std::string&;

    /// The live layer, if there is one.
    static Ref<UIPopup> inst();

    static Ref<SceneObject> Load(Text bundleName, Text templateName, bool checkReduplicate = true);
    /// The popup's `T`, which is added when it has none.
    template <class T>
    static Ref<T> Load(Text bundleName, Text templateName, bool checkReduplicate = true) {
        const Ref<SceneObject> popup = Load(bundleName, templateName, checkReduplicate);
        return popup ? popup->GetOrAddComponent<T>() : Ref<T>();
    }
    /// The bundle name is a folder of the mini-game package, from "Assets/" on.
    static Ref<SceneObject> LoadFromMiniPackage(Text bundleName, Text templateName, bool checkReduplicate = true);
    /// Lists an object that the caller has put under the canvas.
    static bool AddTemplate(const Ref<SceneObject>& popup, Text bundleName, Text templateName);

    /// A copy of an object or a component under the canvas, which is not listed as a popup.
    template <class T>
    static Ref<T> Copy(const Ref<T>& original) {
        return Platform::Instantiate(original, inst()->canvas);
    }

    /// Queues a popup, or an action in its place. Late in a frame in which `PostNext` is set, the layer clears it and
    /// opens the post of the highest order. Setting it again is the caller's business.
    static void Post(std::string bundleName, std::string templateName, float order, Callback action = {});
    static bool PostNext;

    /// Destroys everything on the canvas. Posts stay.
    static void Clear();

    static bool CheckViewExist(Text nodeName);
    static bool CheckReduplicate(Text nodeName, bool checkReduplicate) {
        return checkReduplicate && CheckViewExist(nodeName);
    }
    /// The touch effect does not count.
    static int GetListViewCount();

    static void Add(Text nodeName, const Ref<UIPopupProperty>& property);
    static void OnNodeDestroy(Text nodeName);
    /// Remembers the opening. That of the newcomer shop is reported, with the way that led to it.
    static void BIShopOpen(Text nodeName);

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Ref<SceneObject> canvas;

private:
    void OnPopupClose(Args args);
};

}  // namespace Fish
