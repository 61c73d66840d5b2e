#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Credentials, sealed in the writable data folder under the key in `Folders::KeyFile`. Any thread may use it.
///
/// A change is on the disk when its call returns, or the call throws `IoError`. A file that the key does not open is
/// set aside, with an error logged, and the store starts empty.
namespace Platform::ProtectedStore {

std::optional<std::string> Get(std::string_view key);
void Set(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

}  // namespace Platform::ProtectedStore
