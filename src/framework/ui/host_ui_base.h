#pragma once

#include <map>
#include <typeindex>

#include "framework/ui/ui_base.h"

namespace Platform {
class Button;
}

namespace VelKit {

class TimerEvent;

/// Names the nodes of a window, in two parallel lists on its root.
class UIObjects : public Platform::Component {
public:
    std::vector<Ref<SceneObject>> ObjectList;
    std::vector<std::string> NameList;
};

/// A window that is written in host code. Its timers, its bound clicks and the bus listeners that it owns end with it.
class HostUIBase : public UIBase {
public:
    void OnCreate() override;
    /// These two play the animation that `AniType` names.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OpenAniEnd() {}
    virtual void CloseAniEnd() {}

    /// The node that `UIObjects` lists under the name, or an empty handle.
    Ref<SceneObject> Item(std::string_view name) const { return ValueOr(nodes, name); }
    Ref<SceneObject> operator[](std::string_view name) const { return Item(name); }

    /// The component on a named node, looked up once even when there is none. Throws for an unknown name.
    template <class T>
    Ref<T> GetUIComponent(const std::string& name) {
        const std::pair key(name, std::type_index(typeid(T)));
        if (!components.contains(key)) components[key] = RequireNode(name)->template GetComponent<T>();
        return components[key].template As<T>();
    }

    /// These ignore an unknown name.
    void ShowNode(std::string_view nodeName);
    void HideNode(std::string_view nodeName);

    /// Makes the action the node's only click, behind the app-wide debounce and with the click sound.
    void AddButtonListener(const Ref<SceneObject>& btn, Callback call);
    /// Adds the action to the button of a named node. Throws when there is no such button, or it was bound already.
    void BtnOnClick(const std::string& transformName, Callback action);
    void BtnOffClick(const std::string& transformName, const Callback& action);

    /// In scaled time. A count of 0 fires once, and a negative one for ever.
    void CreateTimer(float spaceTime, int32_t callBackCount, Callback callback);

    UI_ANI_TYPE AniType = UI_ANI_TYPE::NONE;

protected:
    void DropReferences() override;

private:
    Ref<SceneObject> RequireNode(std::string_view name) const;

    Platform::OrderedMap<std::string, Ref<SceneObject>> nodes;
    std::map<std::pair<std::string, std::type_index>, Ref<Platform::Component>> components;
    std::map<std::string, std::pair<Ref<Platform::Button>, Callback>> clicks;
    std::vector<Ref<TimerEvent>> timers;
};

}  // namespace VelKit
