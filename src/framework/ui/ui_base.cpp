#include "framework/ui/ui_base.h"

#include "framework/core/object_name.h"
#include "framework/core/util.h"
#include "framework/ui/lua_ui_base.h"
#include "framework/ui/ui_depth.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_stack_manager.h"
#include "platform/core/guid.h"
#include "platform/core/text.h"
#include "platform/render/screen.h"
#include "platform/scene/destruction.h"
#include "platform/tween/tweens.h"

namespace VelKit {

using namespace Platform;

void UIBase::OnCreate() {
    if (uiCountProperty == UICounts::Default) {
        uiCountProperty = uiType == UIType::ItemUI ? UICounts::Duplicate : UICounts::Unique;
    }
    if (isLiuHaiFit) FitToNotch();
    for (const Ref<Object>& object : preload) {
        if (object && !preloadDic.emplace(ObjectName(object), object).second) {
            throw KeyError("The window {} preloads two objects named {}", UIName(), ObjectName(object));
        }
    }
}

void UIBase::OnLateUpdate() {
    if (isLiuHaiFit && fittedScreen != Screen::Size()) FitToNotch();
}

void UIBase::FitToNotch() {
    fittedScreen = Screen::Size();
    oldMove = Util::liuhaiScaler(this, oldMove[0], oldMove[1]);
}

void UIBase::OnDestroy() {
    CleanTweens();
    RemoveFromUIManager();
}

void UIBase::DropReferences() {
    sequences.clear();
    preloadDic.clear();
    Component::DropReferences();
}

const std::string& UIBase::UIName() {
    if (uiName.empty() && !IsDestroyed()) SetUIName(Name());
    return uiName;
}

void UIBase::SetUIName(std::string_view value) { uiName = Replace(value, "(Clone)", ""); }

const std::string& UIBase::UniqueId() {
    if (uniqueId.empty()) uniqueId = fmt::format("{}@{}", UIName(), Node()->InstanceId());
    return uniqueId;
}

const std::string& UIBase::Guid() {
    if (guid.empty()) guid = NewGuid();
    return guid;
}

void UIBase::Show() {
    Node()->SetActive(true);
    if (lastPosition) Node()->SetLocalPosition(*lastPosition);
    OnShow();
    if (hideOther) CloseOtherUI();
}

void UIBase::Hide() { Node()->SetActive(false); }

void UIBase::Out() {
    constexpr Vec3 kOutOfView{9999, 9999, 0};
    lastPosition = Node()->LocalPosition();
    Node()->SetLocalPosition(kOutOfView);
}

void UIBase::CloseOtherUI() {
    if (uiType == UIType::ItemUI) return;
    for (const Ref<UIBase>& other : UIStackManager::GetUIStack().NewestFirst(uiType)) {
        if (other != this && other->hideOther) UIManager::CloseUI(other);
    }
}

int32_t UIBase::GetDepthOrder() { return Node()->GetOrAddComponent<UIDepth>()->Order; }

void UIBase::RefreshUIDepth() {
    const auto depth = GetComponentInParent<UIDepth>();
    if (!depth) return;
    depth->ChildObj = Node();
    depth->setCustomValue(distance, offOrder);
    depth->SetOrder();
}

Ref<Object> UIBase::GetDependObj(std::string_view name) const {
    const auto found = preloadDic.find(name);
    if (found == preloadDic.end()) throw KeyError("The window {} preloads nothing named {}", Name(), name);
    return found->second;
}

Ref<UIBase> UIBase::InstantiateUI(std::string_view uiName, const Value& objs, bool dontDestroy) {
    const auto original = GetDependObj(uiName).As<SceneObject>();
    return UIManager::InstantiateUI(original->GetOrAddComponent<UIBase>(), objs, dontDestroy);
}

void UIBase::DestroyUI() {
    RemoveFromUIManager();
    if (!IsDestroyed()) Destroy(Node());
}

void UIBase::RemoveFromUIManager() {
    if (std::exchange(isDestroy, true) || IsDestroyed()) return;
    for (const Ref<LuaUIBase>& inner : GetComponentsInChildren<LuaUIBase>(true)) {
        if (inner->isRecycleFlag && inner != this) UIManager::AddItemToPool(inner);
    }
    UIManager::RemoveUI(this);
}

Ref<Platform::Sequence> UIBase::Sequence(const std::string& tag, bool callback) {
    if (const auto running = ValueOr(sequences, tag)) running->Kill(callback);
    return sequences[tag] = Tweens::NewSequence();
}

void UIBase::CleanTweens(bool complete) {
    for (const auto& [tag, sequence] : std::exchange(sequences, {})) sequence->Kill(complete);
}

Ref<SceneObject> UIBase::SeekChild(std::string_view name, const Ref<SceneObject>& parent) {
    if (Ref<SceneObject> found = parent->Find(name)) return found;
    for (const Ref<SceneObject>& child : parent->ChildrenInPlace()) {
        if (Ref<SceneObject> found = SeekChild(name, child)) return found;
    }
    return {};
}

}  // namespace VelKit
