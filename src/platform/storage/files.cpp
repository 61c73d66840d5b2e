/*
 * Works on whole files and folders by path. New content for a file goes through a `Draft`, a
 * hidden file in the same folder that is filled first and then takes the destination's name in one
 * step, so readers do not meet a half-written file; `Append` alone writes in place. `DeleteDrafts`
 * recognises by name the drafts that a killed process left behind. Both listings share `Find`.
 */
#include "platform/storage/files.h"

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "platform/core/guid.h"
#include "platform/core/text.h"
#include "platform/storage/file.h"

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

/// Runs a call of the standard library, and gives its failure as an `IoError`.
template <class Call>
auto Attempt(const char* doing, const Path& path, Call call) {
    try {
        return call();
    } catch (const fs::filesystem_error& error) {
        throw IoError("Cannot {} {}: {}", doing, path.native(), error.code().message());
    }
}

constexpr std::string_view kDraftEnd = ".tmp";

/// "." and 32 hex digits, then the end.
bool IsDraftName(std::string_view name) {
    constexpr size_t kDigits = 32;
    // The whole name is 1 + 32 + 4 = 37 characters. This has to accept the names that `Draft`
    // makes, or leftovers would stay.
    return name.size() == 1 + kDigits + kDraftEnd.size() && name.starts_with('.') && name.ends_with(kDraftEnd) &&
           name.substr(1, kDigits).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// A file that is filled beside its destination, and is deleted unless it is moved there.
struct Draft {
    // The same folder means the same file system, where a rename is one step. Opening the `File`
    // makes the folder if it is missing.
    Draft(const Path& destination, File::Mode mode)
        : path(destination.parent_path() / ("." + NewGuidDigits() + std::string(kDraftEnd))), file(path, mode) {}

    // After `MoveTo` nothing is at this path any more, so this deletes only drafts that were given
    // up or linked.
    ~Draft() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }

    void MoveTo(const Path& destination) const {
        Attempt("write", destination, [&] { fs::rename(path, destination); });
    }

    // Must stay declared before `file`, which is opened with it.
    const Path path;
    File file;
};

template <class Wanted>
std::vector<std::string> Find(const Path& folder, std::string_view pattern, Depth depth, Wanted wanted) {
    // A bracket would start a set of characters. "a[1]*" becomes "a[[]1]*", which matches names
    // that begin with a literal "a[1]".
    const std::string glob = Replace(pattern, "[", "[[]");
    std::vector<std::string> found;
    Attempt("list", folder, [&] {
        for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
            if (depth == Depth::Top) entry.disable_recursion_pending();
            // A backslash stands for itself, and "*" also matches names that begin with a dot.
            const bool matches = fnmatch(glob.c_str(), entry->path().filename().c_str(), FNM_NOESCAPE) == 0;
            if (matches && wanted(*entry)) found.push_back(entry->path());
        }
    });
    std::ranges::sort(found);
    return found;
}

}  // namespace

bool Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool FolderExists(const Path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

uint64_t Size(const Path& file) {
    return Attempt("measure", file, [&] { return fs::file_size(file); });
}

int64_t CreationTime(const Path& file) {
    struct statx status {};
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0) {
        throw IoError("Cannot date {}: {}", file.native(), std::generic_category().message(errno));
    }
    // The mask tells which times the system could fill in.
    const statx_timestamp time = status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime;
    // 5 s and 250,000,000 ns give 5250.
    return time.tv_sec * 1000 + time.tv_nsec / 1'000'000;
}

Bytes Read(const Path& file) {
    // The size is only a first guess: a pipe or a file of the kernel reports none.
    File source(file, File::Mode::Read);
    // Thanks to the extra byte, a file of 100 bytes does not fill its buffer of 101, and needs no
    // second round.
    Bytes content(source.Size() + 1);
    size_t filled = source.Read(content);
    while (filled == content.size()) {
        // A pipe that reports 0 starts with a single byte; once that is filled, the buffer grows
        // to 4098.
        content.resize(2 * filled + 4096);
        filled += source.Read(std::span(content).subspan(filled));
    }
    content.resize(filled);
    return content;
}

std::string ReadText(const Path& file) { return LoadText(Read(file)); }

void Write(const Path& file, ByteSpan content) {
    Draft draft(file, File::Mode::Replace);
    draft.file.Write(content);
    draft.MoveTo(file);
}

void WriteDurably(const Path& file, ByteSpan content) {
    Draft draft(file, File::Mode::Replace);
    draft.file.Write(content);
    // The content must reach the device before the name points to it; otherwise a loss of power
    // could leave the name on missing data.
    draft.file.Sync();
    draft.MoveTo(file);
}

bool CreateSecret(const Path& file, ByteSpan content) {
    Draft draft(file, File::Mode::Secret);
    draft.file.Write(content);
    draft.file.Sync();

    // Unlike a rename, a link leaves alone a file that another process made meanwhile.
    std::error_code error;
    // On success the content has two names until `~Draft` removes its own.
    fs::create_hard_link(draft.path, file, error);
    if (error && error != std::errc::file_exists) throw IoError("Cannot write {}: {}", file.native(), error.message());
    return !error;
}

void Append(const Path& file, ByteSpan content) { File(file, File::Mode::Append).Write(content); }

void Copy(const Path& from, const Path& to) {
    // Opened first, so that a missing source leaves no new folder or draft at the destination.
    File source(from, File::Mode::Read);
    Draft draft(to, File::Mode::Replace);
    std::array<uint8_t, 64 << 10> piece;
    while (const size_t count = source.Read(piece)) draft.file.Write({piece.data(), count});
    draft.MoveTo(to);
}

void Move(const Path& from, const Path& to) {
    if (to.has_parent_path()) CreateFolder(to.parent_path());
    std::error_code error;
    fs::rename(from, to, error);
    if (error == std::errc::cross_device_link) {
        Copy(from, to);
        // Reached only when the copy succeeded, since a failure throws and leaves the source
        // alone.
        Delete(from);
    } else if (error) {
        throw IoError("Cannot move {} to {}: {}", from.native(), to.native(), error.message());
    }
}

void DeleteDrafts(const Path& folder, fs::file_time_type before) {
    std::error_code error;
    // `error` ends the walk, while `ignored` covers a single file, so a draft that cannot be
    // deleted does not stop the rest.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (IsDraftName(entry->path().filename().native()) && entry->is_regular_file(ignored) &&
            entry->last_write_time(ignored) < before) {
            fs::remove(entry->path(), ignored);
        }
    }
}

void CreateFolder(const Path& folder) {
    Attempt("make the folder", folder, [&] { fs::create_directories(folder); });
}

void Delete(const Path& file) {
    Attempt("delete", file, [&] { fs::remove(file); });
}

void DeleteFolder(const Path& folder) {
    Attempt("delete", folder, [&] { fs::remove_all(folder); });
}

std::vector<std::string> List(const Path& folder, std::string_view pattern, Depth depth) {
    return Find(folder, pattern, depth, [](const fs::directory_entry& entry) { return entry.is_regular_file(); });
}

std::vector<std::string> ListFolders(const Path& folder, std::string_view pattern, Depth depth) {
    return Find(folder, pattern, depth, [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

uint64_t FreeSpace(const Path& folder) {
    // The device's room is no use where this user may not write, as on a read-only mount.
    if (access(folder.c_str(), W_OK) != 0 && errno != ENOENT) return 0;
    // A missing folder gets this far on purpose: it throws here instead of passing for a full
    // device.
    return Attempt("measure", folder, [&] { return fs::space(folder).available; });
}

std::string JoinInside(const Path& folder, std::string_view name) {
    std::vector<std::string> steps = SplitAny(name, "/\\", EmptyPieces::Drop);
    std::erase(steps, ".");
    // The split drops empty pieces, so a leading slash shows only in `name`. A first step such as
    // "C:" counts as absolute too.
    const bool isAbsolute = name.find_first_of("/\\") == 0 || (!steps.empty() && steps.front().ends_with(':'));
    // A zero character would cut the path short in system calls.
    if (steps.empty() || isAbsolute || std::ranges::count(steps, "..") > 0 || Contains(name, '\0')) {
        throw ArgumentError("\"{}\" is not a name inside {}", name, folder.native());
    }
    // The name "maps\.//a.txt" ends up as maps/a.txt below the folder.
    return folder / Join(steps, "/");
}

}  // namespace Platform::Files
