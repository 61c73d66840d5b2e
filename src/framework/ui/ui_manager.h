#pragma once

#include <string>
#include <vector>

#include "framework/ui/ui_base.h"

namespace VelKit {

class UIBgManager;
class UILayerManager;
class UIStackManager;

/// Owns every window of the hall, and opens them by name. A closed window is kept, hidden, for the next open.
///
/// The scene gives "UIRoot" with a camera "UICamera1", "UICamera2" ... for each camera key, and "UICanvas1" with the
/// stack, layer and background managers. The manager is a component there, but its state outlives it. Main thread only.
/// Closing and destroying ignore what is unknown, empty or already being destroyed.
class UIManager : public Platform::Component {
public:
    using UILoadDelegate = Delegate<void(const Ref<UIBase>&)>;
    using RoleDelegate = Delegate<void(const Ref<SceneObject>&)>;
    using Registry = Platform::OrderedMap<std::string, std::string>;

    /// Finds the manager on "UIRoot/UICanvas1", or makes it.
    static Ref<UIManager> Instance();
    /// Binds the manager to this scene's "UIRoot".
    static void Init();
    /// Makes or completes the canvas of a camera key.
    static void AddCanvas(int32_t id);
    static void RemoveUICameraDataByKey(int32_t key);

    /// Valid from `Init` on.
    static Ref<UIStackManager> StackManager();
    static Ref<UILayerManager> LayerManager();
    static Ref<UIBgManager> BgManager();
    static std::string& RootPath();

    /// The registry: template paths and script paths by window name.
    static Registry& UIConfig();
    static Registry& LuaScriptConfigs();
    /// Fills the registry from "UIConfigs.json" and from the scripts' `LuaUIConfig`. A name that is registered already
    /// keeps its entry, and an error is logged.
    static Platform::Routine RegisterUIPath();
    /// A name that ends like a template file is its own path. An unknown name is logged and gives an empty text.
    static std::string GetUIPath(const std::string& uiname);

    /// Shows a hidden window of the name again, or else starts to make one, which may end inside this call. A `Unique`
    /// window that is open only gets the parameter, and the callback is not called. Gives the window's GUID, or an
    /// empty text when the name is empty or there is no manager.
    static std::string OpenUIAsyn(const std::string& uiName, UILoadDelegate uidelegate = {}, const Value& objs = {},
                                  int32_t cameraKey = UICamera_1, UIType uiType = UIType::CHANGE,
                                  bool useAsyncInstantiate = false);
    /// The window's parameter is the array of the arguments.
    static void OpenUI(const std::string& uiNames, UILoadDelegate uidelegate = {}, Args args = {});
    /// Opens the window below a node, and destroys it when the node has gone by then.
    static void OpenUIToParent(const std::string& uiNames, const Ref<SceneObject>& parentNode,
                               UILoadDelegate uidelegate = {}, const Value& objs = {},
                               int32_t uICameraKey = UICamera_1);
    static void CreateUIAsyn(const std::string& uiname, UILoadDelegate uidelegate = {}, const Value& objs = {},
                             int32_t cameraKey = UICamera_1, UIType uiType = UIType::CHANGE, std::string guid = "",
                             bool useAsyncInstantiate = false);
    static bool NeedCreate(const std::string& uiName);

    /// Shows a hidden instance of a loaded template, or a clone of it. The caller places it.
    static Ref<UIBase> InstantiateUI(const Ref<UIBase>& uibase, const Value& objs = {}, bool dontDestroy = false);
    /// The same, but the instance is left hidden.
    static Ref<UIBase> GetScrollItem(const Ref<UIBase>& uibase);
    /// Loads and instantiates any template. Tells whether that happened inside the call.
    static bool CreateModel(const std::string& uipath, RoleDelegate uidelegate = {}, const Value& objs = {});

    static Ref<UIBase> ShowUI(Ref<UIBase> window);
    /// Stretches the window over the canvas of its camera key.
    static void SetUIParent(const Ref<UIBase>& window);
    /// Tells the bus and the scripts of a show or a hide.
    static void DisPatchUIState(const Ref<UIBase>& window, bool show);

    static void CloseUI(Ref<UIBase> window);
    /// Closes the oldest open window and cancels one pending creation, or all of both.
    static void CloseUI(std::string uiName, bool isAll = false);
    /// Closes the window, but leaves it active and out of view.
    static void OutUI(Ref<UIBase> window);
    /// Spares the names listed as "A|B". Every pending creation is cancelled.
    static void CloseAllUI(std::string_view uiNames = "");
    static void CloseUIByType(UIType uiType);
    static void CloseLastUI(UIType uiType);
    /// Closes the window and parks it in the pool, where it outlives its parent.
    static void AddItemToPool(const Ref<UIBase>& window);
    /// Cancels the creation with that GUID, or destroys or closes its window.
    static void CancelOpenUI(const std::string& guid, bool destroy = true);

    static void DestroyUI(Ref<UIBase> window);
    /// Destroys the oldest open window, or else the oldest hidden one, and cancels one pending creation; or all of
    /// them.
    static void DestroyUI(std::string uiName, bool isAll = false);
    static void DestroyUIByType(UIType uiType);
    static void DestroyAllUI();
    static void DestroyAllOpenUI();
    static void DestroyAllHideUI();
    /// For `UIBase`: takes a dying window out of every list.
    static void RemoveUI(const Ref<UIBase>& window);

    /// Opens a persistent window, unless the name has one. Nothing that goes by the open and hidden windows reaches
    /// it, and later opens of its name clone it. An item survives scene loads; a placed window lasts as its canvas
    /// does.
    static void createDontDestroyUI(const std::string& uiName, UILoadDelegate uidelegate = {}, const Value& objs = {},
                                    int32_t cameraKey = UICamera_1);
    static void CreateDontDestroyUI(const std::string& uiName, UILoadDelegate uidelegate = {}, const Value& objs = {});
    static Ref<SceneObject> GetDotDestroyObject(const std::string& uiName);
    static void RemoveDontDestroyUI(const std::string& uiName);
    /// Destroys every persistent window. Scripts call it by this spelling.
    static void DestroyDDstryUI();

    /// The oldest of the name, if any.
    static Ref<UIBase> GetOpenUI(const std::string& uiName);
    static Ref<UIBase> GetHideUI(const std::string& uiName);
    /// Whether one is open or hidden. Scripts call it by this spelling.
    static bool IsExitUI(const std::string& uiName);
    /// These two throw for `ItemUI`.
    static const std::vector<Ref<UIBase>>& GetUIListByType(UIType uiType);
    static Ref<UIBase> GetLastUI(UIType uiType);
    /// The name of the top pop-up, or else of the top normal window. Throws when there is neither.
    static std::string GetFromScene();
    static void printAllUIs();

    /// How many creations of the name may still complete. Cancelling goes by this count, not by GUID.
    static int32_t GetOpenAsyncTagCount(const std::string& uiName);
    static void AddToAsyncTags(const std::string& uiName);
    static void RemoveAsyncTags(const std::string& uiName);
    static void RemoveGuid(const std::string& guid);
    static void AddUIList(const Ref<UIBase>& window);
    static void RemoveUIFromOpenList(const Ref<UIBase>& window);
    static void AddHideUIList(const Ref<UIBase>& window);
    static void RemoveHideUIList(const Ref<UIBase>& window);

    /// Destroys the persistent windows and empties the registry, for the end of the script state.
    static void Clear();
    /// Destroys the hidden windows and the manager component.
    static void Destroy();
    /// Destroys every window, the pool and the manager component.
    static void ReleaseAllMJUIs();

    void OnDestroy() override;
};

}  // namespace VelKit
