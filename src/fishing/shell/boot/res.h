#pragma once

#include <vector>

#include "fishing/vocabulary.h"

namespace Fish {

struct StorageSpace {
    /// Whether more than that many bytes are free. A device that does not say has enough; a lack goes to analytics.
    static bool CheckMobileStorageSpaceEnough(int64_t totalDownloadSize);
};

/// Sizes and fetches what the update flow has left of the fish package, when the rules come to need it. Sizes are in
/// bytes, and those of 32 bits are the low bits of the true size.
struct Res {
    using Names = std::vector<std::string>;
    using OnProgress = Delegate<void(float fraction)>;
    using OnFinish = Delegate<void(bool succeeded)>;

    /// Of every missing file of any package.
    static int64_t GetNeedDownloadTotalSize(std::string_view packageName);
    /// The tagged files plus what the locations need. A file that is both counts twice.
    static int64_t GetDownloadTotalSize(const Names& fileLocations, const Names& fileTags);
    static int32_t CheckGroups(const Names& fileLocations, const Names& groupTags) {
        return static_cast<int32_t>(GetDownloadTotalSize(fileLocations, groupTags));
    }

    /// These start a download that retries for ever, and give its size. With nothing to fetch they finish at once.
    static int32_t SyncGroups(OnProgress onProgress, OnFinish onFinish, const Names& groupTags);
    static int32_t SyncResources(OnProgress onProgress, OnFinish onFinish, const Names& groupTags,
                                 const Names& fileLocations);

    /// "base-login"
    static std::string GetTagString(const Names& tags);
};

}  // namespace Fish
