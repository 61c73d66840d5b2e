#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/ui_types.h"
#include "framework/vocabulary.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/scene_object.h"

namespace Platform {
class Sequence;
}

namespace VelKit {

class UIDepth;

/// The component on the root of every window. `UIManager` owns windows, and opens, closes and destroys them.
///
/// A new window runs `OnCreate`, `OnEnable`, is placed, then runs `OnShow`, `SetParam` (unless the parameter is none),
/// the opener's callback and `OnStart`. One that is shown again runs `OnEnable`, `OnShow`, `SetParam` and the callback.
/// An override of a scene hook calls the one it overrides.
class UIBase : public Platform::Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    virtual void SetParam(const Value& /*objs*/) {}
    virtual void OnShow() {}

    /// The name it was opened by; otherwise its object's name. Either is given without "(Clone)".
    const std::string& UIName();
    void SetUIName(std::string_view value);
    /// "name@instance id".
    const std::string& UniqueId();
    const std::string& Guid();
    void SetGuid(std::string value) { guid = std::move(value); }

    /// These three do not tell the window manager; it calls them.
    void Show();
    void Hide();
    /// Moves out of view, but stays active. Every later `Show` goes back to the position it left.
    void Out();
    bool IsShow() const { return !IsDestroyed() && Node()->IsActiveInHierarchy(); }

    /// Closes the other windows of its layer that have `hideOther`.
    void CloseOtherUI();

    int32_t GetDepthOrder();
    /// Makes what this window draws follow the order of the window it has been put into.
    void RefreshUIDepth();

    /// The preloaded object of that name; throws when there is none.
    Ref<Platform::Object> GetDependObj(std::string_view name) const;
    /// Shows an instance of the preloaded template of that name. The caller places it.
    Ref<UIBase> InstantiateUI(std::string_view uiName, const Value& objs = {}, bool dontDestroy = false);

    /// Unregisters the window now; its object goes at the end of the frame.
    void DestroyUI();
    /// Unregisters the window, once, after parking the recyclable script windows inside it.
    void RemoveFromUIManager();

    /// A new sequence that ends with the window. The one that had the tag is killed, or with `callback` completed.
    Ref<Platform::Sequence> Sequence(const std::string& tag = "", bool callback = false);
    void CleanTweens(bool complete = false);

    /// What the path leads to from `parent`, or else from the first of its descendants from which it leads anywhere.
    static Ref<SceneObject> SeekChild(std::string_view name, const Ref<SceneObject>& parent);

    UIType uiType = UIType::ItemUI;
    int32_t CameraKey = UICamera_1;
    UIEffect ui_effect = UIEffect::None;
    UICounts uiCountProperty = UICounts::Default;
    int32_t distance = 0;  ///< See `UIDepth`, as for the next.
    int32_t offOrder = 0;
    bool hideOther = false;
    bool isLiuHaiFit = false;  ///< Keeps its edge children clear of the screen's notch.
    /// Templates and other assets that are loaded with the window.
    std::vector<Ref<Platform::Object>> preload;
    /// Set for good once the window is unregistered.
    bool isDestroy = false;

    // For scripts; the host does not use these three.
    Platform::Color effect_color{0.52f, 0.52f, 0.52f, 1};
    bool executeUpdate = false;
    Ref<UIDepth> uidepth;

protected:
    void DropReferences() override;

private:
    void FitToNotch();

    std::string uiName;
    std::string uniqueId;
    std::string guid;
    Platform::OrderedMap<std::string, Ref<Platform::Sequence>> sequences;
    Platform::OrderedMap<std::string, Ref<Platform::Object>> preloadDic;
    std::optional<Platform::Vec3> lastPosition;
    Platform::Vec2 fittedScreen{0, 0};
    std::array<int32_t, 2> oldMove{};
};

}  // namespace VelKit
