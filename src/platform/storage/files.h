#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"

namespace Platform {

using Path = std::filesystem::path;

/// Whole files and folders, from any thread. A failure throws an `IoError` that names the path. Whatever writes a
/// file also makes the folders above it.
namespace Files {

bool Exists(const Path& file);
bool FolderExists(const Path& folder);
uint64_t Size(const Path& file);
/// In milliseconds since 1970. Where the file system does not keep it, the time of the last change.
int64_t CreationTime(const Path& file);

Bytes Read(const Path& file);
/// Valid UTF-8, without a byte-order mark.
std::string ReadText(const Path& file);

/// Replaces the file at one stroke: a kill at any moment leaves the old content or the new.
void Write(const Path& file, ByteSpan content);
inline void WriteText(const Path& file, std::string_view text) { Write(file, AsBytes(text)); }
/// As `Write`, but slower: not even a loss of power leaves anything except the old content or the new.
void WriteDurably(const Path& file, ByteSpan content);
/// Makes a file that only this user can read, unless there is one already. Tells whether it did.
bool CreateSecret(const Path& file, ByteSpan content);
void Append(const Path& file, ByteSpan content);

/// These replace a file that is at `to`.
void Copy(const Path& from, const Path& to);
void Move(const Path& from, const Path& to);

void CreateFolder(const Path& folder);

/// Deletes, below the folder, the drafts of writes that a kill cut short: those that nobody changed since `before`,
/// such as the moment the app started. What it cannot delete stays, quietly.
void DeleteDrafts(const Path& folder, std::filesystem::file_time_type before);

/// These do nothing when there is nothing to delete. A folder goes with all that is in it.
void Delete(const Path& file);
void DeleteFolder(const Path& folder);

enum class Depth { Top, All };

/// The paths, sorted, whose last name matches a pattern of "*" and "?". A missing folder throws.
std::vector<std::string> List(const Path& folder, std::string_view pattern = "*", Depth depth = Depth::Top);
std::vector<std::string> ListFolders(const Path& folder, std::string_view pattern = "*", Depth depth = Depth::Top);

/// The bytes that this user can still write on the device that holds the folder: none when they may not write in it.
uint64_t FreeSpace(const Path& folder);

/// The path of a name that comes from outside, inside the folder. Either slash separates. Throws `ArgumentError` for
/// a name that is absolute, has a ".." in it, or names the folder itself.
std::string JoinInside(const Path& folder, std::string_view name);

}  // namespace Files
}  // namespace Platform
