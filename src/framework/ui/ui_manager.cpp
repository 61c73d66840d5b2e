/*
 * Sets up and tears down the window manager, builds a canvas for each camera key, and fills the
 * registry that turns window names into template paths. All of it works on the one state behind
 * `ManagerState`, which doesn't depend on the component's life. `Init` must run before the stack,
 * layer and background managers are used, because it fetches them from the component's node. Names
 * can be resolved once `RegisterUIPath` has read the host's file and then the scripts' table.
 */
#include "framework/ui/ui_manager.h"

#include "framework/assets/mj_asset.h"
#include "framework/core/logging.h"
#include "framework/ports.h"
#include "framework/ui/scalers.h"
#include "framework/ui/ui_canvas_listen.h"
#include "framework/ui/ui_manager_state.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/scene/destruction.h"
#include "platform/scene/scene.h"
#include "platform/storage/folders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"

// The manager's own life, its canvases and the registry.
namespace VelKit {

using namespace Platform;

namespace {

constexpr char kRegistryFile[] = "Assets/AssetsMJ/ABRes/UIConfigs/UIConfigs.json";

bool Register(const std::string& name, std::string templatePath) {
    // `emplace` leaves an existing entry alone. The host's file is read before the scripts' table,
    // so a script can't replace the path of a host window.
    const bool isNew = ManagerState().templatePaths.emplace(name, std::move(templatePath)).second;
    if (!isNew) Log::Error("The window {} is registered twice; its first entry holds", name);
    return isNew;
}

void RegisterHostWindows(const TextAsset& file) {
    const Json registry = ParseJson(file.Text(), kRegistryFile);
    for (const auto& [name, path] : AsObject(registry)) Register(name, TextForm(path));
}

void RegisterScriptWindow(const std::string& name, const Value::Array& paths) {
    const auto textOf = [](const Value& path) { return path.Is<std::string>() ? path.As<std::string>() : ""; };
    if (paths.size() < 2) throw FormatError("LuaUIConfig.{} needs a template path and a script path", name);
    // The script path is stored only when the name was new, so a rejected duplicate can't pair its
    // script with another entry's template.
    if (Register(name, textOf(paths[0]))) ManagerState().scriptPaths[name] = textOf(paths[1]);
}

}  // namespace

UIManagerState& ManagerState() {
    static Lasting<UIManagerState> state;
    return *state;
}

Ref<UIManager> UIManager::Instance() {
    if (!ManagerState().instance) {
        const auto root = Scene::Find("UIRoot");
        const auto canvas = root ? root->Find("UICanvas1") : nullptr;
        // Without the scene's canvas the manager gets an object of its own, which `Init` later
        // moves below "UIRoot".
        ManagerState().instance = (canvas ? canvas : SceneObject::Create("UICanvas1"))->GetOrAddComponent<UIManager>();
    }
    return ManagerState().instance;
}

void UIManager::Init() {
    Log::Info("UIManager init --- ");
    UIManagerState& state = ManagerState();
    const Ref<SceneObject> node = Instance()->Node();
    // `OnDestroy` and `ReleaseAllMJUIs` set this flag, and while it is set `AddItemToPool` does
    // nothing, so a new start has to clear it.
    state.isDestroy = false;
    state.rootPath = Folders::ReadOnly();
    state.stackManager = node->GetComponent<UIStackManager>();
    state.layerManager = node->GetComponent<UILayerManager>();
    state.bgManager = node->GetComponent<UIBgManager>();
    state.uiRoot = Scene::Find("UIRoot");
    Require(state.uiRoot, "The scene's UIRoot");
    if (node->Parent() != state.uiRoot) node->SetParent(state.uiRoot, Keep::Local);
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalScale({1, 1, 1});
    // This must come last: `AddCanvas` searches below `uiRoot` and records its result in the layer
    // manager, both of which are bound above.
    AddCanvas(UICamera_1);
}

void UIManager::AddCanvas(int32_t id) {
    const Ref<SceneObject> root = ManagerState().uiRoot;
    const std::string name = fmt::format("UICanvas{}", id);
    Ref<SceneObject> node = root->Find(name);
    if (!node) {
        node = SceneObject::Create(name, root);
        node->AddComponent<UICanvasListen>();
    }

    auto canvas = node->GetComponent<Canvas>();
    // Only a new canvas is tied to a camera and switches that camera on. For id 2 that is
    // "UICamera2", looked up below the root. A canvas that the scene already has keeps its own
    // settings here.
    if (!canvas) {
        const Ref<SceneObject> camera = root->Get(fmt::format("UICamera{}", id));
        canvas = node->AddComponent<Canvas>();
        canvas->SetMode(CanvasMode::Camera);
        canvas->SetWorldCamera(camera->GetComponent<Camera>());
        camera->SetActive(true);
    }
    node->GetOrAddComponent<GraphicRaycaster>();
    node->GetOrAddComponent<MCanvasScaler>();
    canvas->SetOverrideSorting(true);
    canvas->Fit();
    // The camera is read back from the canvas, so the record is right for a canvas from the scene
    // as well. A second call for the same id replaces the record.
    LayerManager()->AddUICameraDataByKey(id, std::make_shared<UICameraData>(id, node, canvas->WorldCamera()));
}

void UIManager::RemoveUICameraDataByKey(int32_t key) { LayerManager()->RemoveUICameraDataByKey(key); }

Ref<UIStackManager> UIManager::StackManager() { return ManagerState().stackManager; }
Ref<UILayerManager> UIManager::LayerManager() { return ManagerState().layerManager; }
Ref<UIBgManager> UIManager::BgManager() { return ManagerState().bgManager; }
std::string& UIManager::RootPath() { return ManagerState().rootPath; }
UIManager::Registry& UIManager::UIConfig() { return ManagerState().templatePaths; }
UIManager::Registry& UIManager::LuaScriptConfigs() { return ManagerState().scriptPaths; }

Routine UIManager::RegisterUIPath() {
    const auto handle = MJAsset::Package()->LoadAssetAsync<TextAsset>(kRegistryFile);
    co_await handle;

    // The start flow waits for this routine, so bad content is logged and costs only its own entries.
    Guard("reading the window registry",
          [&] { RegisterHostWindows(Require(handle->AssetAs<TextAsset>(), kRegistryFile)); });
    // The handle is given back only after the text has been parsed into the registry, as the asset
    // is reached through it.
    handle->Release();
    for (const auto& entry : FrameworkPorts::Get().scripts.windowRegistry().Entries()) {
        Guard("reading LuaUIConfig", [&] { RegisterScriptWindow(entry.first.ToString(), entry.second.Items()); });
    }
}

std::string UIManager::GetUIPath(const std::string& uiname) {
    // `Init` creates the instance on its way, so a path can be asked for before anything else has
    // started the manager.
    if (!ManagerState().instance) Init();
    if (uiname.empty()) {
        VAZizev::LogWarning("GetUIPath: uiname为空或null");
        return {};
    }
    if (uiname.ends_with(MJAsset::kTemplateExtension)) return uiname;
    if (!UIConfig().count(uiname)) VAZizev::LogError("<color=red>[" + uiname + "] 不存在该界面路径配置</color>");
    // An unknown name gives an empty text, which `CreateUIAsyn` takes as its sign to stop before
    // it records anything.
    return ValueOr(UIConfig(), uiname);
}

void UIManager::Clear() {
    DestroyDDstryUI();
    UIConfig().clear();
    LuaScriptConfigs().clear();
}

void UIManager::Destroy() {
    DestroyAllHideUI();
    ManagerState().uiRoot = nullptr;
    // At once, so that the next `Instance` does not find the component that is going.
    DestroyNow(std::exchange(ManagerState().instance, nullptr));
}

void UIManager::ReleaseAllMJUIs() {
    Platform::Destroy(std::exchange(ManagerState().rootPool, nullptr));
    // The pool is gone, so nothing is parked in a new one.
    ManagerState().isDestroy = true;
    // Open and hidden windows go before the component does, so the pass over hidden windows in
    // `Destroy` meets only those that were hidden in the meantime.
    DestroyAllUI();
    DestroyDDstryUI();
    Destroy();
}

// This also covers a manager that goes with its scene: nothing is parked from then until the next
// `Init`.
void UIManager::OnDestroy() { ManagerState().isDestroy = true; }

}  // namespace VelKit
