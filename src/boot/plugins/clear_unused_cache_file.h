#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "platform/scene/routine.h"

namespace Halmora {

/// Frees the space of what the hall no longer needs.
class ClearUnusedCacheFile : public VelKit::Singleton<ClearUnusedCacheFile> {
public:
    /// Empties the download folder and, after an update, drops the package files of older versions.
    void ClearUnusedCacheFiles();

    static Platform::Routine ClearPackageCacheFile();
    /// Deletes one entry a frame, so that a large cache stalls nothing. It spares the entry with that full path.
    static Platform::Routine DeleteFilesAndDirectoriesRoutine(std::string targetDirectory, std::string excludeFolder);
};

}  // namespace Halmora
