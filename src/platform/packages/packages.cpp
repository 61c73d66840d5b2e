#include "platform/packages/packages.h"

#include "platform/core/lasting.h"
#include "platform/core/ordered_map.h"
#include "platform/packages/load_queue.h"
#include "platform/packages/package_files.h"
#include "platform/storage/folders.h"

namespace Platform::Packages {
namespace {

OrderedMap<std::string, Ref<Package>>& All() {
    static Lasting<OrderedMap<std::string, Ref<Package>>> all;
    return *all;
}

}  // namespace

Ref<Package> Create(const std::string& name) {
    PackageFiles::RequirePlainName(name);
    if (Find(name)) throw KeyError("The package {} exists already", name);
    return All()[name] = Make<Package>(name);
}

Ref<Package> Find(std::string_view name) { return ValueOr(All(), name); }

Ref<Package> FindOrCreate(const std::string& name) {
    const Ref<Package> package = Find(name);
    return package ? package : Create(name);
}

void Destroy(std::string_view name) {
    const Ref<Package> package = Find(name);
    All().erase(name);
    DestroyNow(package);
}

std::string CacheRoot() { return fmt::format("{}/{}", Folders::Writable(), kCacheFolderName); }

void SetTimeSlice(int64_t milliseconds) { LoadQueue::SetTimeSlice(milliseconds); }

}  // namespace Platform::Packages
