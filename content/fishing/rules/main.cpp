// The entry class: all that the app knows of the rules.
#include <unordered_map>

#include "behaviour.h"
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/hotupdate/hot_update_manager.h"
#include "fishing/shell/utils.h"
#include "platform/core/class.h"
#include "platform/core/lasting.h"
#include "platform/script/code_module.h"
#include "sounds.h"
#include "visit.h"

namespace HotGame {
namespace {

using namespace Platform;

/// By their hosts.
auto& Behaviours() {
    static Lasting<std::unordered_map<Ref<Component>, Ref<Behaviour>>> behaviours;
    return *behaviours;
}

/// Runs at each entry into the game, before the login scene loads. Static state is as the last visit left it.
void Start() {
    Utils::InitLang();
    // The launcher has had the terms accepted.
    RoleData::privacyChecked = true;
    Sounds::Listen();
    Visit::WatchConnection();
}

void Update() {}

/// The fishing packages may be gone by now.
void Destroy() {
    HotUpdateManager::IsValid = false;
    Behaviours().clear();
}

void CreateBehaviour(const Ref<Component>& host, const std::string& className) {
    const Class& type = Require(Class::Find(className), className);
    // The clone of a living object already has a copy of the behaviour, which has run no hook yet.
    const Ref<Behaviour> copy = host->Node()->GetComponent(type).As<Behaviour>();
    const bool isClone = copy && copy->host.IsEmpty();

    const Ref<Behaviour> behaviour = isClone ? copy : type.Create().As<Ref<Behaviour>>();
    behaviour->host = host.As<HotUpdateBehaviour>();
    Behaviours()[host] = behaviour;
    if (!isClone) host->Node()->Attach(behaviour);
}

void DestroyBehaviour(const Ref<Component>& host) {
    if (const auto entry = Behaviours().extract(host)) DestroyNow(entry.mapped());
}

Value GetBehaviour(const Ref<HotUpdateBehaviour>& host) {
    const auto found = Behaviours().find(host);
    return found == Behaviours().end() ? Value() : Value(found->second);
}

/// The sample has one configuration, and is the same on every platform.
bool CheckReleaseDLL() { return true; }
void SetPlatformDefine(const std::string& /*name*/) {}

}  // namespace
}  // namespace HotGame

void DescribeEntryClass(Platform::EntryClass& entry) {
    entry.name = "HotGame.Main";
    entry.Method("Start", &HotGame::Start)
        .Method("Update", &HotGame::Update)
        .Method("Destroy", &HotGame::Destroy)
        .Method("CreateBehaviour", &HotGame::CreateBehaviour)
        .Method("DestroyBehaviour", &HotGame::DestroyBehaviour)
        .Method("GetBehaviour", &HotGame::GetBehaviour)
        .Method("CheckReleaseDLL", &HotGame::CheckReleaseDLL)
        .Method("SetPlatformDefine", &HotGame::SetPlatformDefine);
}
