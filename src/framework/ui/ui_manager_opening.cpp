/*
 * Opens windows by name, by reusing a hidden one, cloning a persistent one or loading a template.
 * `OpenUIAsyn` chooses the way, and `CreateUIAsyn` records a GUID and a pending count before it
 * starts a load. When the object arrives, `Creation` checks those records and either completes the
 * window or discards the object. New and reused windows alike go through `ShowUI`, which enters
 * them in the lists, the layer and the stack.
 */
#include "framework/assets/mj_asset.h"
#include "framework/core/logging.h"
#include "framework/events/events.h"
#include "framework/events/notification.h"
#include "framework/ports.h"
#include "framework/ui/ui_depth.h"
#include "framework/ui/ui_manager_state.h"
#include "platform/core/guid.h"
#include "platform/scene/destruction.h"
#include "platform/ui/rect_transform.h"

// Opening, making and placing windows.
namespace VelKit {

using namespace Platform;

namespace {

// Without a parameter `SetParam` isn't called at all, so opening a window again with none doesn't
// overwrite the earlier one from here.
void Hand(const Ref<UIBase>& window, const Value& objs) {
    if (!objs.IsNone()) window->SetParam(objs);
}

/// An open that waits for its window's object.
struct Creation {
    std::string name;
    std::string guid;
    UIManager::UILoadDelegate opened;
    Value objs;
    int32_t cameraKey;
    UIType layer;

    // Each test catches a different change during the load: a cancel by name, a window that may
    // exist only once and has appeared meanwhile, and a cancel by GUID. If a `Unique` window is
    // opened twice before its load ends, the first completes, `NeedCreate` turns false, and the
    // second is discarded.
    bool IsStillWanted() const {
        return UIManager::GetOpenAsyncTagCount(name) > 0 && UIManager::NeedCreate(name) &&
               ManagerState().byGuid.contains(guid);
    }

    void Complete(const Ref<SceneObject>& object) const {
        // The count drops before the window is shown and the callback runs, so neither sees this
        // creation as still pending.
        UIManager::RemoveAsyncTags(name);
        const auto window = object->GetOrAddComponent<UIBase>();
        window->SetGuid(guid);
        ManagerState().byGuid[guid] = window;
        // `CHANGE` keeps the template's own layer. Layer, camera key and name must all be set
        // before the window is placed and shown, because the canvas, the layer and the open list
        // are chosen by them.
        if (layer != UIType::CHANGE) window->uiType = layer;
        window->CameraKey = cameraKey;
        window->SetUIName(name);

        UIManager::SetUIParent(window);
        UIManager::ShowUI(window);
        Hand(window, objs);
        if (opened) opened(window);
    }

    // Undoes both records of `CreateUIAsyn`. After a cancel by name the count may already be 0,
    // and it then stays there.
    void Discard(const Ref<SceneObject>& object) const {
        UIManager::RemoveGuid(guid);
        UIManager::RemoveAsyncTags(name);
        Destroy(object);
        VAZizev::Log("<color=red>[{0}] 界面创建失败</color>", name);
    }
};

Ref<UIBase> HiddenOrClone(const Ref<UIBase>& original) {
    Ref<UIBase> window = UIManager::GetHideUI(original->UIName());
    if (!window) window = Instantiate(original);
    // A fresh clone needs its name before it is shown or closed, since both lists file windows by
    // name.
    window->SetUIName(original->UIName());
    return window;
}

void MakePersistent(const std::string& name, const Ref<UIBase>& window) {
    // Only a root can outlive its scene, and the root of a placed window is the scene's own "UIRoot".
    if (!window->Node()->Parent()) window->Node()->MakePersistent();
    // If it stayed listed as open, `NeedCreate` would refuse a second window of a `Unique` name,
    // and later opens would never reach the cloning in `CreateUIAsyn`.
    UIManager::RemoveUIFromOpenList(window);
    ManagerState().persistent[name] = window->Node();
}

}  // namespace

std::string UIManager::OpenUIAsyn(const std::string& uiName, UILoadDelegate uidelegate, const Value& objs,
                                  int32_t cameraKey, UIType uiType, bool useAsyncInstantiate) {
    if (uiName.empty() || !ManagerState().instance) return {};

    if (const auto hidden = GetHideUI(uiName); hidden && !hidden->isDestroy) {
        hidden->CameraKey = cameraKey;
        Hand(ShowUI(hidden), objs);
        if (uidelegate) uidelegate(hidden);
        return hidden->Guid();
    }
    if (NeedCreate(uiName)) {
        // The GUID is made before the load starts, so the caller holds something to give to
        // `CancelOpenUI` while the window is still on its way.
        std::string guid = NewGuid();
        CreateUIAsyn(uiName, std::move(uidelegate), objs, cameraKey, uiType, guid, useAsyncInstantiate);
        return guid;
    }
    const auto open = GetOpenUI(uiName);
    Hand(open, objs);
    return open->Guid();
}

void UIManager::OpenUI(const std::string& uiNames, UILoadDelegate uidelegate, Args args) {
    OpenUIAsyn(uiNames, std::move(uidelegate), args);
}

void UIManager::OpenUIToParent(const std::string& uiNames, const Ref<SceneObject>& parentNode,
                               UILoadDelegate uidelegate, const Value& objs, int32_t uICameraKey) {
    // The holder is made at once and not when the window arrives. It goes together with its
    // parent, so testing it later tells whether the place still exists.
    const auto place = [holder = SceneObject::Create("parentObj", parentNode), uidelegate](const Ref<UIBase>& window) {
        if (!holder) return DestroyUI(window);
        window->Node()->SetParent(holder, Keep::Local);
        if (uidelegate) uidelegate(window);
    };
    OpenUIAsyn(uiNames, place, objs, uICameraKey);
}

bool UIManager::NeedCreate(const std::string& uiName) {
    const auto hidden = GetHideUI(uiName);
    const auto existing = hidden ? hidden : GetOpenUI(uiName);
    // One existing window answers for the whole name, the hidden one before the open one.
    return !existing || existing->uiCountProperty == UICounts::Duplicate;
}

void UIManager::CreateUIAsyn(const std::string& uiname, UILoadDelegate uidelegate, const Value& objs, int32_t cameraKey,
                             UIType uiType, std::string guid, bool useAsyncInstantiate) {
    const std::string path = GetUIPath(uiname);
    if (path.empty()) return VAZizev::Log("<color=red>[{0}] 界面路径配置错误</color>", uiname);

    const Creation creation{uiname, guid.empty() ? NewGuid() : guid, std::move(uidelegate), objs, cameraKey, uiType};
    // The null window marks a creation under way. Both records must exist before the load starts,
    // as it may end inside the call and `IsStillWanted` looks for both.
    ManagerState().byGuid[creation.guid] = nullptr;
    AddToAsyncTags(uiname);
    // A persistent window serves as the template, so nothing is loaded and the clone is complete
    // before this call returns.
    if (const auto persistent = GetDotDestroyObject(uiname)) return creation.Complete(Instantiate(persistent));

    const auto load = useAsyncInstantiate ? MJAsset::LoadTemplateAsync : MJAsset::LoadTemplate;
    // The creation is captured by copy, because the load may end long after this call has
    // returned.
    const auto loaded = [creation](const Ref<SceneObject>& object, const Ref<AssetHandle>&) {
        object&& creation.IsStillWanted() ? creation.Complete(object) : creation.Discard(object);
    };
    load(path, loaded, false);
}

// The window must already carry its name, layer and camera key. It leaves the hidden list first,
// so that no later open takes it for a spare one.
Ref<UIBase> UIManager::ShowUI(Ref<UIBase> window) {
    RemoveHideUIList(window);
    LayerManager()->OnUIOpen(window);
    AddUIList(window);
    UIStackManager::OnUIOpen(window);
    window->Show();
    DisPatchUIState(window, true);
    BgManager()->OnUIOpen(window);
    return window;
}

void UIManager::SetUIParent(const Ref<UIBase>& window) {
    if (window->uiType == UIType::ItemUI || !ManagerState().instance) return;
    // A canvas is set up on first use: the first window with key 3 leads to "UICanvas3". Without
    // this the lookup below would give null.
    if (!LayerManager()->GetUICameraDataByKey(window->CameraKey)) AddCanvas(window->CameraKey);

    const Ref<SceneObject> node = window->Node();
    node->SetParent(LayerManager()->GetUICameraDataByKey(window->CameraKey)->root, Keep::Local);
    RectTransform::Of(node)->Fill();
    node->GetOrAddComponent<UIDepth>()->setCustomValue(window->distance, window->offOrder);
}

void UIManager::DisPatchUIState(const Ref<UIBase>& window, bool show) {
    // A hide is reported only while the window still counts as shown, so one that was closed
    // earlier isn't reported again when `RemoveUI` runs for it.
    if (window->uiType == UIType::ItemUI || (!show && !window->IsShow())) return;
    const Value::Array args = {show, window};
    Notification::Trigger(Events::EVENT_WINDOW_STATE_CHANGE_LUA_MAIN, args);
    FrameworkPorts::Get().scripts.dispatchEvent(Events::EVENT_WINDOW_STATE_CHANGE_LUA_MAIN, args);
}

Ref<UIBase> UIManager::InstantiateUI(const Ref<UIBase>& uibase, const Value& objs, bool dontDestroy) {
    const std::string name = uibase->UIName();
    if (const auto persistent = GetDotDestroyObject(name); persistent && dontDestroy) {
        // The persistent window is returned as it is: it isn't shown again, and `objs` isn't
        // handed to it.
        return persistent->GetComponent<UIBase>();
    }
    const auto window = ShowUI(HiddenOrClone(uibase));
    // This has to follow `ShowUI`, which puts the window on the open list that `MakePersistent`
    // takes it off again.
    if (dontDestroy) MakePersistent(name, window);
    Hand(window, objs);
    window->Node()->SetName(name);
    return window;
}

Ref<UIBase> UIManager::GetScrollItem(const Ref<UIBase>& uibase) {
    const auto window = HiddenOrClone(uibase);
    // Closing files even a fresh clone as hidden. Until it is shown or destroyed, a later call for
    // the name can get this same window back.
    CloseUI(window);
    window->Node()->SetName(window->UIName());
    return window;
}

bool UIManager::CreateModel(const std::string& uipath, RoleDelegate uidelegate, const Value&) {
    // The flag is shared with the callback, which may run after this function has returned and its
    // locals are gone.
    const auto isDone = std::make_shared<bool>(false);
    MJAsset::LoadTemplate(uipath, [=](const Ref<SceneObject>& object, const Ref<AssetHandle>&) {
        if (uidelegate) uidelegate(object);
        *isDone = true;
    });
    return *isDone;
}

void UIManager::createDontDestroyUI(const std::string& uiName, UILoadDelegate uidelegate, const Value& objs,
                                    int32_t cameraKey) {
    if (GetDotDestroyObject(uiName)) return;
    const auto keep = [uiName, uidelegate](const Ref<UIBase>& window) {
        // The window is registered before the caller's callback, which can therefore already find
        // it through `GetDotDestroyObject`.
        MakePersistent(uiName, window);
        if (uidelegate) uidelegate(window);
    };
    OpenUIAsyn(uiName, keep, objs, cameraKey);
}

void UIManager::CreateDontDestroyUI(const std::string& uiName, UILoadDelegate uidelegate, const Value& objs) {
    createDontDestroyUI(uiName, std::move(uidelegate), objs);
}

}  // namespace VelKit
