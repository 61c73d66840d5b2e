/*
 * Keeps three process-wide paths behind one mutex and works out a default only when a path is
 * asked for before it is set. Get returns the stored path, or hands the result of its fallback
 * function to Set, which normalizes, stores and returns it. The public setters go straight to Set,
 * so defaults and given paths take the same form.
 */
#include "platform/storage/folders.h"

#include <cstdlib>
#include <mutex>

#include "platform/core/lasting.h"
#include "platform/core/text.h"
#include "platform/storage/files.h"

namespace Platform::Folders {
namespace {

/// Each is empty until it is set or first asked for.
struct Places {
    std::mutex mutex;
    std::string writable;
    std::string readOnly;
    std::string keyFile;
};

Places& ThePlaces() {
    static Lasting<Places> places;
    return *places;
}

std::string Set(std::string Places::*place, const Path& path) {
    const std::scoped_lock lock(ThePlaces().mutex);
    // "/opt/app/bin/../data/" becomes "/opt/app/data".
    return ThePlaces().*place = TrimEnd(absolute(path).lexically_normal().native(), "/");
}

std::string Get(std::string Places::*place, Path (*usual)()) {
    std::unique_lock lock(ThePlaces().mutex);
    if (!(ThePlaces().*place).empty()) return ThePlaces().*place;
    // Set locks the same mutex, which is not recursive, so keeping it locked here would deadlock.
    lock.unlock();
    return Set(place, usual());
}

Path UserFolder(const char* variable, const char* belowHome) {
    // A variable that is set but empty counts as unset. Without HOME the path starts at the
    // working directory, and Set makes it absolute.
    if (const char* given = std::getenv(variable); given && *given) return Path(given) / "halmora";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / belowHome / "halmora";
}

}  // namespace

std::string Writable() {
    return Get(&Places::writable, [] {
        Path folder = UserFolder("XDG_DATA_HOME", ".local/share");
        Files::CreateFolder(folder);
        return folder;
    });
}

void SetWritable(const Path& folder) {
    Files::CreateFolder(folder);
    Set(&Places::writable, folder);
}

std::string ReadOnly() {
    return Get(&Places::readOnly,
               [] { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../data"; });
}

void SetReadOnly(const Path& folder) { Set(&Places::readOnly, folder); }

std::string KeyFile() {
    return Get(&Places::keyFile, [] { return UserFolder("XDG_CONFIG_HOME", ".config") / "protected.key"; });
}

void SetKeyFile(const Path& file) { Set(&Places::keyFile, file); }

}  // namespace Platform::Folders
