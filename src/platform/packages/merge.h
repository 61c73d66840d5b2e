#pragma once

#include <cstdint>
#include <string>

namespace Platform {

enum class MergeStatus : int32_t {
    Merged,
    Refused,     ///< A name leaves the old folder, or the slice lies outside the archive.
    Unreadable,  ///< A file could not be read or written.
    Damaged,     ///< The slice is broken, or the old files are not the ones that it was made from.
};

/// Makes `newfile` from one slice of the archive `tarfile` and from files of `olddir`; docs/content.md has the format.
/// `oldfiles` lists those as "name=anything", joined by ",". Nothing is written unless the result has the digest that
/// the slice names. Any thread may call it.
MergeStatus merge(const std::string& olddir, const std::string& oldfiles, const std::string& tarfile, int64_t tarpos,
                  int64_t tarsize, const std::string& newfile);

}  // namespace Platform
