#pragma once

#include <filesystem>
#include <string>

/// Where the app keeps things. Each is an absolute path with no "/" at its end. Any thread may ask.
namespace Platform::Folders {

/// The writable data folder; it exists. Unless set, it is "halmora" in the user's data folder.
std::string Writable();
void SetWritable(const std::filesystem::path& folder);

/// What ships with the app. Unless set, it is "data" beside the folder of the executable.
std::string ReadOnly();
void SetReadOnly(const std::filesystem::path& folder);

/// The file that holds the protected store's key. It lies outside the data folder, so that a copy of that folder
/// gives no credentials away. Unless set, it is "halmora/protected.key" in the user's configuration folder.
std::string KeyFile();
void SetKeyFile(const std::filesystem::path& file);

}  // namespace Platform::Folders
