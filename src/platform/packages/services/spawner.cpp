#include "platform/packages/services/spawner.h"

#include "platform/core/lasting.h"
#include "platform/core/ordered_map.h"
#include "platform/packages/packages.h"

namespace Platform {
namespace {

struct State {
    Ref<SceneObject> shelf;
    OrderedMap<std::string, Ref<Spawner>> spawners;
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

}  // namespace

void SpawnHandle::Restore() {
    if (!spawner) return Discard();
    if (const Ref<SceneObject> returned = std::exchange(instance, nullptr)) spawner->Shelve(location, returned);
}

void SpawnHandle::Discard() { Destroy(std::exchange(instance, nullptr)); }

Spawner::Pool& Spawner::PoolOf(const std::string& location) {
    if (const auto found = pools.find(location); found != pools.end()) return found->second;
    const Ref<Package> package = Packages::Find(packageName);
    const Ref<AssetHandle> load = Require(package, "The spawner's package").LoadAssetSync<SceneObject>(location);
    if (!load->Succeeded()) throw IoError(load->ErrorText());
    return pools[location] = {load->AssetAs<SceneObject>()};
}

Ref<SpawnHandle> Spawner::Spawn(const std::string& location, const Ref<SceneObject>& parent) {
    RequireAlive();
    Pool& pool = PoolOf(location);
    while (!pool.idle.empty() && !pool.idle.back()) pool.idle.pop_back();
    const Ref<SceneObject> original = pool.original;
    if (pool.idle.empty()) return Make<SpawnHandle>(this, location, Instantiate(original, parent));

    const Ref<SceneObject> instance = std::move(pool.idle.back());
    pool.idle.pop_back();
    instance->SetParent(parent, Keep::Local);
    instance->SetLocalPosition(original->LocalPosition());
    instance->SetLocalEulerAngles(original->LocalEulerAngles());
    instance->SetLocalScale(original->LocalScale());
    instance->SetActive(original->IsActiveSelf());
    return Make<SpawnHandle>(this, location, instance);
}

void Spawner::Shelve(const std::string& location, const Ref<SceneObject>& instance) {
    instance->SetActive(false);
    if (!instance || !shelf) return Destroy(instance);
    instance->SetParent(shelf, Keep::Local);
    pools.at(location).idle.push_back(instance);
}

void Spawner::DropReferences() {
    pools.clear();
    shelf = nullptr;
    Object::DropReferences();
}

void Spawners::Initialize() {
    if (IsInitialized()) throw StateError("The spawners are initialised already");
    TheState().shelf = SceneObject::Create("Spawners");
    TheState().shelf->MakePersistent();
}

bool Spawners::IsInitialized() { return static_cast<bool>(TheState().shelf); }

void Spawners::Destroy() {
    const State ended = std::exchange(TheState(), {});
    for (const auto& entry : ended.spawners) DestroyNow(entry.second);
    DestroyNow(ended.shelf);
}

Ref<Spawner> Spawners::Create(const std::string& packageName) {
    if (!IsInitialized()) throw StateError("The spawners are not initialised");
    Ref<Spawner>& spawner = TheState().spawners[packageName];
    if (!spawner) spawner = Make<Spawner>(packageName, TheState().shelf);
    return spawner;
}

Ref<Spawner> Spawners::Find(std::string_view packageName) { return ValueOr(TheState().spawners, packageName); }

}  // namespace Platform
