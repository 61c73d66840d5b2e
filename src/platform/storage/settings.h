#pragma once

#include <string>
#include <string_view>

/// The typed key-value store in the writable data folder. Any thread may use it.
///
/// A key holds one integer, float or text; reading it as another kind gives the fallback. A change reaches the disk
/// with `Save`, or else at the start of the next frame. A kill leaves the state before a save or after it. A damaged
/// file is set aside, with an error logged, and the store starts empty.
namespace Platform::Settings {

/// Declares keys whose texts are credentials. They are kept in the protected store, and read and written like any
/// other.
struct ProtectedKeys {
    ProtectedKeys(std::initializer_list<std::string_view> keys);
};

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
/// Throws `ArgumentError` for NaN and infinity.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes nothing when nothing has changed. Throws `IoError`.
void Save();

}  // namespace Platform::Settings
