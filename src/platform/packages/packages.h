#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/packages/package.h"

/// The packages of this process, by name. It needs no setting up. Main thread only.
namespace Platform::Packages {

/// Throws a `KeyError` when there is one of that name already.
Ref<Package> Create(const std::string& name);
/// Empty when there is none.
Ref<Package> Find(std::string_view name);
Ref<Package> FindOrCreate(const std::string& name);

/// Ends the package, if there is one, whatever it is doing. Its cached files stay for the next of that name.
void Destroy(std::string_view name);

/// The cache's folder in the writable data folder, and its whole path. It may be deleted at any time.
inline constexpr std::string_view kCacheFolderName = "Packages";
std::string CacheRoot();

/// How long one frame may spend on finishing asynchronous loads; it finishes at least one. There is no limit at first.
void SetTimeSlice(int64_t milliseconds);

}  // namespace Platform::Packages
