#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Platform {

class Spawner;

/// One loan of a pooled instance. It ends with the first `Restore` or `Discard`; later calls do nothing.
class SpawnHandle : public Object {
public:
    SpawnHandle(Ref<Spawner> spawner, std::string location, Ref<SceneObject> instance)
        : spawner(std::move(spawner)), location(std::move(location)), instance(std::move(instance)) {}

    /// Empty once the loan has ended.
    const Ref<SceneObject>& Instance() const { return instance; }

    /// Deactivates the instance and keeps it for the next `Spawn`; when the spawner is gone, discards it.
    void Restore();
    /// Destroys the instance, at the end of the frame.
    void Discard();

private:
    Ref<Spawner> spawner;
    std::string location;
    Ref<SceneObject> instance;
};

/// Lends out instances of one package's templates, and keeps those that come back.
class Spawner : public Object {
public:
    Spawner(std::string packageName, Ref<SceneObject> shelf)
        : packageName(std::move(packageName)), shelf(std::move(shelf)) {}

    const std::string& PackageName() const { return packageName; }

    /// An instance under the parent, placed and activated as its template is. One that has been used before keeps
    /// the rest of its state. Throws when the template cannot be loaded at once.
    Ref<SpawnHandle> Spawn(const std::string& location, const Ref<SceneObject>& parent = {});

protected:
    void DropReferences() override;

private:
    friend class SpawnHandle;

    struct Pool {
        Ref<SceneObject> original;
        std::vector<Ref<SceneObject>> idle;
    };

    Pool& PoolOf(const std::string& location);
    void Shelve(const std::string& location, const Ref<SceneObject>& instance);

    std::string packageName;
    Ref<SceneObject> shelf;  ///< The persistent parent of the idle instances.
    std::unordered_map<std::string, Pool> pools;
};

/// The spawners, one for each package.
namespace Spawners {

/// Throws a `StateError` when it is initialised already.
void Initialize();
bool IsInitialized();

/// Ends every spawner and its idle instances, and allows a new `Initialize`. Does nothing before one.
void Destroy();

/// The package's spawner, made if there is none. Throws a `StateError` before `Initialize`.
Ref<Spawner> Create(const std::string& packageName);
/// Empty when there is none.
Ref<Spawner> Find(std::string_view packageName);

}  // namespace Spawners
}  // namespace Platform
