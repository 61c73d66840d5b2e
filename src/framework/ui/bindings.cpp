/*
 * Describes the window framework to scripts: its enumerations, the window classes, the
 * sub-managers and UIManager itself. Each function pairs script names in quotes with C++ members,
 * and kBindings hands the five functions over during static initialisation. The quoted names are
 * what scripts write, so a C++ member can be renamed as long as its string stays. Lambdas stand in
 * where a member's own signature does not suit a script call, and values in braces fill in
 * trailing arguments that a script leaves out.
 */
#include "framework/core/overload.h"
#include "framework/events/script_arguments.h"
#include "framework/ui/bridge_ui_base.h"
#include "framework/ui/lua_ui_base.h"
#include "framework/ui/ui_canvas_listen.h"
#include "framework/ui/ui_depth.h"
#include "framework/ui/ui_manager_state.h"
#include "platform/core/describe.h"
#include "platform/tween/sequence.h"

// Windows and their managers.
namespace VelKit {

using namespace Platform;

namespace {

void DescribeEnumerations() {
    // CHANGE is the value that OpenUIAsyn and CreateUIAsyn get when a script leaves the type out.
    // Scripts know an enumerator by the name paired with it in this list, so a new one needs a
    // pair here too.
    DescribeEnum<UIType>("UIType", {{"SceneBg", UIType::SceneBg},
                                    {"ItemUI", UIType::ItemUI},
                                    {"NormalUI", UIType::NormalUI},
                                    {"MiddleUI", UIType::MiddleUI},
                                    {"PopUpUI", UIType::PopUpUI},
                                    {"GuideUI", UIType::GuideUI},
                                    {"LoadingUI", UIType::LoadingUI},
                                    {"Click", UIType::Click},
                                    {"CHANGE", UIType::CHANGE}});
    DescribeEnum<UICounts>(
        "UICounts", {{"Default", UICounts::Default}, {"Unique", UICounts::Unique}, {"Duplicate", UICounts::Duplicate}});
    DescribeEnum<UIEffect>("UIEffect", {{"None", UIEffect::None},
                                        {"GaussianBlur", UIEffect::GaussianBlur},
                                        {"BlackBg", UIEffect::BlackBg},
                                        {"OpacityBg", UIEffect::OpacityBg}});
    DescribeEnum<UI_ANI_TYPE>("UI_ANI_TYPE", {{"NONE", UI_ANI_TYPE::NONE}, {"ScaleAni", UI_ANI_TYPE::ScaleAni}});
    DescribeEnum<UICameraKey>("UICameraKey", {{"UICamera_1", UICamera_1},
                                              {"UICamera_2", UICamera_2},
                                              {"UICamera_3", UICamera_3},
                                              {"UICamera_4", UICamera_4},
                                              {"UICamera_5", UICamera_5},
                                              {"UICamera_6", UICamera_6},
                                              {"UICamera_7", UICamera_7},
                                              {"UICamera_8", UICamera_8},
                                              {"UICamera_9", UICamera_9}});
}

void DescribeWindowBase() {
    using Self = UIBase;
    // UIName and Guid have a getter and a setter; UniqueId has a getter alone, so scripts can read
    // it but not assign it. Braces after a method hold the values for its last parameters, in
    // order: CleanTweens without arguments runs as CleanTweens(false), and InstantiateUI with its
    // last two left out gets nullptr and false. SeekChild is static in C++. Its lambda takes a
    // window so that scripts can call it as a method, but passes on just the name and the parent,
    // so that window plays no part in the result.
    Describe<Self, Component>("UIBase")
        .Field("uiType", &Self::uiType)
        .Field("CameraKey", &Self::CameraKey)
        .Field("ui_effect", &Self::ui_effect)
        .Field("effect_color", &Self::effect_color)
        .Field("uiCountProperty", &Self::uiCountProperty)
        .Field("distance", &Self::distance)
        .Field("offOrder", &Self::offOrder)
        .Field("hideOther", &Self::hideOther)
        .Field("executeUpdate", &Self::executeUpdate)
        .Field("uidepth", &Self::uidepth)
        .Field("isLiuHaiFit", &Self::isLiuHaiFit)
        .Field("preload", &Self::preload)
        .State("isDestroy", &Self::isDestroy)
        .Property("UIName", &Self::UIName, &Self::SetUIName)
        .Property("Guid", &Self::Guid, &Self::SetGuid)
        .Property("UniqueId", &Self::UniqueId)
        .Method("Show", &Self::Show)
        .Method("Hide", &Self::Hide)
        .Method("Out", &Self::Out)
        .Method("IsShow", &Self::IsShow)
        .Method("SetParam", &Self::SetParam, {nullptr})
        .Method("OnShow", &Self::OnShow)
        .Method("CloseOtherUI", &Self::CloseOtherUI)
        .Method("GetDepthOrder", &Self::GetDepthOrder)
        .Method("RefreshUIDepth", &Self::RefreshUIDepth)
        .Method("InstantiateUI", &Self::InstantiateUI, {nullptr, false})
        .Method("GetDependObj", &Self::GetDependObj)
        .Method("DestroyUI", &Self::DestroyUI)
        .Method("RemoveFromUIManager", &Self::RemoveFromUIManager)
        .Method("Sequence", &Self::Sequence, {"", false})
        .Method("CleanTweens", &Self::CleanTweens, {false})
        .Method("SeekChild", [](Self&, std::string_view name, const Ref<SceneObject>& parent) {
            return Self::SeekChild(name, parent);
        });
}

void DescribeWindowKinds() {
    Describe<UIObjects, Component>("UIObjects")
        .Field("ObjectList", &UIObjects::ObjectList)
        .Field("NameList", &UIObjects::NameList);

    // The second type names the base class, so what UIBase describes is not repeated here. The C++
    // member Item goes by the name GetItem in scripts.
    Describe<HostUIBase, UIBase>("HostUIBase")
        .Field("AniType", &HostUIBase::AniType)
        .Method("GetItem", &HostUIBase::Item)
        .Method("AddButtonListener", &HostUIBase::AddButtonListener)
        .Method("BtnOnClick", &HostUIBase::BtnOnClick)
        .Method("BtnOffClick", &HostUIBase::BtnOffClick)
        .Method("ShowNode", &HostUIBase::ShowNode)
        .Method("HideNode", &HostUIBase::HideNode)
        .Method("CreateTimer", &HostUIBase::CreateTimer)
        .Method("OpenAniEnd", &HostUIBase::OpenAniEnd)
        .Method("CloseAniEnd", &HostUIBase::CloseAniEnd);

    using Bridge = BridgeUIBase;
    // Bind is described in three forms. &Bridge::Bind alone would be ambiguous, so Overload picks
    // each by its parameter types: a script object; a script object and a string; two strings and
    // a list of objects. LazyCall unpacks its arguments as the event bindings do: a lone list
    // becomes its items, a lone empty table becomes no arguments, and a lone table with only named
    // keys stays one argument.
    Describe<Bridge, HostUIBase>("BridgeUIBase")
        .Field("LuaClass", &Bridge::LuaClass)
        .Field("SerializeData", &Bridge::SerializeData)
        .Field("SerializeObjects", &Bridge::SerializeObjects)
        .State("Table", &Bridge::Table)
        .Method("Bind", Overload<Ref<ScriptObject>>(&Bridge::Bind))
        .Method("Bind", Overload<Ref<ScriptObject>, std::string>(&Bridge::Bind))
        .Method("Bind", Overload<std::string, std::string, std::vector<Ref<Object>>>(&Bridge::Bind))
        .Method("LazyCall",
                [](Bridge& self, std::string_view name, Args args) { self.LazyCall(name, SpreadArguments(args)); })
        .Method("RegisterUpdate", &Bridge::RegisterUpdate);

    // LuaUIBase rests on UIBase directly and not on HostUIBase, so the button, node and timer
    // methods above do not belong to it.
    Describe<LuaUIBase, UIBase>("LuaUIBase")
        .Field("luaScriptPath", &LuaUIBase::luaScriptPath)
        .Field("isRecycleFlag", &LuaUIBase::isRecycleFlag);
}

void DescribeSubManagers() {
    Describe<UICameraData>("UICameraData")
        .State("ckey", &UICameraData::ckey)
        .State("root", &UICameraData::root)
        .State("camera", &UICameraData::camera);

    // GetUIs gives scripts the member `lists` in place of the object that C++ callers receive. The
    // lambda returns by value, so scripts get a copy of that member.
    Describe<UILayerManager, Component>("UILayerManager")
        .State("UICameraDic", &UILayerManager::UICameraDic)
        .Method("OnUIOpen", &UILayerManager::OnUIOpen)
        .Method("OnUIClose", &UILayerManager::OnUIClose)
        .Method("ResetOrder", &UILayerManager::ResetOrder)
        .Method("GetUIs", [](UILayerManager& self) { return self.GetUIs().lists; })
        .Method("GetUICameraDataByKey", &UILayerManager::GetUICameraDataByKey)
        .Method("AddUICameraDataByKey", &UILayerManager::AddUICameraDataByKey)
        .Method("RemoveUICameraDataByKey", &UILayerManager::RemoveUICameraDataByKey);

    using Stacks = UIStackManager;
    // The functions behind these methods are static, yet scripts call them on a manager object, as
    // with the other sub-managers. The lambdas therefore take the object as an unnamed parameter
    // and ignore it. GetUIStack returns a copy of `lists`, as GetUIs does above.
    Describe<Stacks, Component>("UIStackManager")
        .Method("OnUIOpen", [](Stacks&, const Ref<UIBase>& window) { Stacks::OnUIOpen(window); })
        .Method("OnUIClose", [](Stacks&, const Ref<UIBase>& window) { Stacks::OnUIClose(window); })
        .Method("CloseLastUIWindow", [](Stacks&, UIType layer) { Stacks::CloseLastUIWindow(layer); })
        .Method("GetLastUI", [](Stacks&, UIType layer) { return Stacks::GetLastUI(layer); })
        .Method("GetUIStack", [](Stacks&) { return Stacks::GetUIStack().lists; });

    Describe<UIBgManager, Component>("UIBgManager")
        .Field("_uiBlurBG", &UIBgManager::_uiBlurBG)
        .Field("_uiOpacityBG", &UIBgManager::_uiOpacityBG)
        .State("_uiAlphaBG", &UIBgManager::_uiAlphaBG)
        .Method("OnUIOpen", &UIBgManager::OnUIOpen)
        .Method("OnUIClose", &UIBgManager::OnUIClose)
        .Method("ShowBg", &UIBgManager::ShowBg)
        .Method("ShowAlphaBG", &UIBgManager::ShowAlphaBG)
        .Method("ShowOpacityBG", &UIBgManager::ShowOpacityBG)
        .Method("ShowGaussianBlurBG", &UIBgManager::ShowGaussianBlurBG)
        .Method("HideAllMask", &UIBgManager::HideAllMask)
        .Method("getCanvasScaler", &UIBgManager::getCanvasScaler);

    // Scripts read IsDestroyed as a property without a setter, under the shorter name Destroyed.
    Describe<UIDepth, Component>("UIDepth")
        .Field("Order", &UIDepth::Order)
        .Field("ChildObj", &UIDepth::ChildObj)
        .Field("keepPos", &UIDepth::keepPos)
        .Property("Destroyed", &UIDepth::IsDestroyed)
        .Method("SetOrder", &UIDepth::SetOrder)
        .Method("DirectSetOrder", &UIDepth::DirectSetOrder)
        .Method("setCustomValue", &UIDepth::setCustomValue);

    // Described without members of its own, so that scripts can name the type; what they can call
    // on it comes from Component.
    Describe<UICanvasListen, Component>("UICanvasListen");
}

/// Scripts pass a window, or their own table for it, whose member "ref" is the window. Anything else is ignored.
template <void (*kAct)(Ref<UIBase>)>
void OnWindowOfTable(const Ref<ScriptObject>& table) {
    // The null check comes first because Get needs an object. The empty value then fails the type
    // test that follows, and kAct is not called.
    const Value window = table ? table->Get("ref") : Value();
    if (window.Is<Ref<UIBase>>()) kAct(window.As<Ref<UIBase>>());
}

// Scripts reach the manager through the type alone, as each entry is static. Defaults apply here
// as well: CloseUI("Shop") runs as CloseUI("Shop", false).
void DescribeManager() {
    using Self = UIManager;
    // &Self::Instance hands over a function for reading the property, whereas RootPath() is called
    // here, once, and its result is registered. That result and the address of isDestroy have to
    // stay valid while scripts can use them. CloseUI and DestroyUI each take a window, a name with
    // an optional flag, or a script table. For the table form, the parameter type of
    // OnWindowOfTable picks the Ref<UIBase> overload. OpenUI with extra arguments unpacks a lone
    // list. createDontDestroyUI and CreateDontDestroyUI are separate members with different
    // defaults.
    Describe<Self, Component>("UIManager")
        .StaticProperty("Instance", &Self::Instance)
        .StaticProperty("StackManager", &Self::StackManager)
        .StaticProperty("LayerManager", &Self::LayerManager)
        .StaticProperty("BgManager", &Self::BgManager)
        .StaticField("RootPath", &Self::RootPath())
        .StaticField("UIConfig", &Self::UIConfig())
        .StaticField("LuaScriptConfigs", &Self::LuaScriptConfigs())
        .StaticField("isDestroy", &ManagerState().isDestroy)
        .StaticMethod("Init", &Self::Init)
        .StaticMethod("AddCanvas", &Self::AddCanvas)
        .StaticMethod("RemoveUICameraDataByKey", &Self::RemoveUICameraDataByKey)
        .StaticMethod("RegisterUIPath", &Self::RegisterUIPath)
        .StaticMethod("GetUIPath", &Self::GetUIPath)
        .StaticMethod("OpenUIAsyn", &Self::OpenUIAsyn, {nullptr, nullptr, 1, UIType::CHANGE, false})
        .StaticMethod("OpenUI", [](const std::string& name) { Self::OpenUI(name); })
        .StaticMethod("OpenUI", [](const std::string& name, Self::UILoadDelegate opened,
                                   Args args) { Self::OpenUI(name, std::move(opened), SpreadArguments(args)); })
        .StaticMethod("OpenUIToParent", &Self::OpenUIToParent, {nullptr, nullptr, 1})
        .StaticMethod("CreateUIAsyn", &Self::CreateUIAsyn, {nullptr, nullptr, 1, UIType::CHANGE, "", false})
        .StaticMethod("NeedCreate", &Self::NeedCreate)
        .StaticMethod("InstantiateUI", &Self::InstantiateUI, {nullptr, false})
        .StaticMethod("GetScrollItem", &Self::GetScrollItem)
        .StaticMethod("CreateModel", &Self::CreateModel, {nullptr, nullptr})
        .StaticMethod("ShowUI", &Self::ShowUI)
        .StaticMethod("SetUIParent", &Self::SetUIParent)
        .StaticMethod("DisPatchUIState", &Self::DisPatchUIState)
        .StaticMethod("CloseUI", Overload<Ref<UIBase>>(&Self::CloseUI))
        .StaticMethod("CloseUI", Overload<std::string, bool>(&Self::CloseUI), {false})
        .StaticMethod("CloseUI", &OnWindowOfTable<Self::CloseUI>)
        .StaticMethod("OutUI", &Self::OutUI)
        .StaticMethod("CloseAllUI", &Self::CloseAllUI, {""})
        .StaticMethod("CloseUIByType", &Self::CloseUIByType)
        .StaticMethod("CloseLastUI", &Self::CloseLastUI)
        .StaticMethod("AddItemToPool", &Self::AddItemToPool)
        .StaticMethod("CancelOpenUI", &Self::CancelOpenUI, {true})
        .StaticMethod("DestroyUI", Overload<Ref<UIBase>>(&Self::DestroyUI))
        .StaticMethod("DestroyUI", Overload<std::string, bool>(&Self::DestroyUI), {false})
        .StaticMethod("DestroyUI", &OnWindowOfTable<Self::DestroyUI>)
        .StaticMethod("DestroyUIByType", &Self::DestroyUIByType)
        .StaticMethod("DestroyAllUI", &Self::DestroyAllUI)
        .StaticMethod("DestroyAllOpenUI", &Self::DestroyAllOpenUI)
        .StaticMethod("DestroyAllHideUI", &Self::DestroyAllHideUI)
        .StaticMethod("RemoveUI", &Self::RemoveUI)
        .StaticMethod("createDontDestroyUI", &Self::createDontDestroyUI, {nullptr, nullptr, 1})
        .StaticMethod("CreateDontDestroyUI", &Self::CreateDontDestroyUI, {nullptr, nullptr})
        .StaticMethod("GetDotDestroyObject", &Self::GetDotDestroyObject)
        .StaticMethod("RemoveDontDestroyUI", &Self::RemoveDontDestroyUI)
        .StaticMethod("DestroyDDstryUI", &Self::DestroyDDstryUI)
        .StaticMethod("GetOpenUI", &Self::GetOpenUI)
        .StaticMethod("GetHideUI", &Self::GetHideUI)
        .StaticMethod("IsExitUI", &Self::IsExitUI)
        .StaticMethod("GetUIListByType", &Self::GetUIListByType)
        .StaticMethod("GetLastUI", &Self::GetLastUI)
        .StaticMethod("GetFromScene", &Self::GetFromScene)
        .StaticMethod("printAllUIs", &Self::printAllUIs)
        .StaticMethod("GetOpenAsyncTagCount", &Self::GetOpenAsyncTagCount)
        .StaticMethod("AddToAsyncTags", &Self::AddToAsyncTags)
        .StaticMethod("RemoveAsyncTags", &Self::RemoveAsyncTags)
        .StaticMethod("RemoveGuid", &Self::RemoveGuid)
        .StaticMethod("AddUIList", &Self::AddUIList)
        .StaticMethod("RemoveUIFromOpenList", &Self::RemoveUIFromOpenList)
        .StaticMethod("AddHideUIList", &Self::AddHideUIList)
        .StaticMethod("RemoveHideUIList", &Self::RemoveHideUIList)
        .StaticMethod("Clear", &Self::Clear)
        .StaticMethod("Destroy", &Self::Destroy)
        .StaticMethod("ReleaseAllMJUIs", &Self::ReleaseAllMJUIs);
}

// The elements of a braced list are constructed in order, so UIBase is handed over before the
// window kinds that name it as their base. A new describing function has to be added here, since
// nothing else in these bindings refers to them.
const Bindings kBindings[] = {Bindings(DescribeEnumerations), Bindings(DescribeWindowBase),
                              Bindings(DescribeWindowKinds), Bindings(DescribeSubManagers), Bindings(DescribeManager)};

}  // namespace
}  // namespace VelKit
