/*
 * Describes the package handles, the play modes and the resource functions by name, so that they
 * can be found and used through their descriptions.
 */
#include "platform/core/describe.h"
#include "platform/packages/handles.h"
#include "platform/packages/package_parameters.h"
#include "platform/packages/resources.h"
#include "platform/packages/services/spawner.h"

namespace Platform {
namespace {

// Each handle type passes its own `OnCompleted`, which the shared base description cannot do. The
// description is returned so that the caller can chain on what only that type has.
template <class Handle>
Description<Handle> DescribeHandle(std::string_view name) {
    return Describe<Handle, PackageHandle>(name).Method("OnCompleted", &Handle::OnCompleted);
}

void DescribePackages() {
    DescribeEnum<PlayMode>("PlayMode", {{"Simulate", PlayMode::Simulate},
                                        {"Offline", PlayMode::Offline},
                                        {"Host", PlayMode::Host},
                                        {"Web", PlayMode::Web}});

    // The base of the four handles below, which therefore repeat none of these members.
    Describe<PackageHandle, Operation>("PackageHandle")
        .Property("location", &PackageHandle::Location)
        .Property("isValid", &PackageHandle::IsValid)
        .Method("Release", &PackageHandle::Release);
    DescribeHandle<AssetHandle>("AssetHandle").Property("assetObject", &AssetHandle::AssetObject);
    DescribeHandle<AllAssetsHandle>("AllAssetsHandle").Property("assetObjects", &AllAssetsHandle::AssetObjects);
    DescribeHandle<RawFileHandle>("RawFileHandle").Property("data", &RawFileHandle::Data);
    DescribeHandle<SceneHandle>("SceneHandle").Method("Resume", &SceneHandle::Resume);

    Describe<SpawnHandle>("SpawnHandle")
        .Property("instance", &SpawnHandle::Instance)
        .Method("Restore", &SpawnHandle::Restore)
        .Method("Discard", &SpawnHandle::Discard);

    // `Load` is described twice under one name: with a name alone it loads any `Object`, while the
    // second form narrows the search to the class found by its name.
    DescribeNamespace("Resources")
        .StaticMethod("Load", [](std::string_view name) { return Resources::Load<Object>(name); })
        .StaticMethod("Load",
                      [](std::string_view name, std::string_view className) {
                          return Resources::Load(name, Require(Class::Find(className), className));
                      })
        .StaticMethod("UnloadUnused", &Resources::UnloadUnused);
}

// Nothing calls the function directly; constructing this constant hands it over during static
// initialization.
const Bindings kBindings(DescribePackages);

}  // namespace
}  // namespace Platform
