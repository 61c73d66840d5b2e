#include "boot/plugins/clear_unused_cache_file.h"

#include "boot/update/mj_up_manager.h"
#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "platform/core/text.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void ClearUnusedCacheFile::ClearUnusedCacheFiles() {
    HallDriver().StartRoutine(ClearPackageCacheFile());
    HallDriver().StartRoutine(DeleteFilesAndDirectoriesRoutine(TrimEnd(Util::CDNDownPath(), "/"), ""));
}

Routine ClearUnusedCacheFile::ClearPackageCacheFile() {
    const Ref<MJUpManager> flow = MJUpManager::Instance();
    if (!flow || !flow->IsDown) co_return;
    const Ref<Operation> clearing = MJUpManager::HallPackage()->ClearUnusedCacheFilesAsync();
    co_await clearing;
}

Routine ClearUnusedCacheFile::DeleteFilesAndDirectoriesRoutine(std::string targetDirectory, std::string excludeFolder) {
    if (!Files::FolderExists(targetDirectory)) co_return;
    std::vector<std::string> entries = Files::List(targetDirectory);
    std::ranges::copy(Files::ListFolders(targetDirectory), std::back_inserter(entries));

    for (const std::string& entry : entries) {
        if (EqualsIgnoreCase(entry, excludeFolder)) continue;
        try {
            Files::FolderExists(entry) ? Files::DeleteFolder(entry) : Files::Delete(entry);
        } catch (const IoError& error) {
            VAZizev::LogError("Error deleting {0}: {1}", entry, error.what());
        }
        co_await NextFrame();
    }
    VAZizev::Log("Deletion completed.");
}

}  // namespace Halmora
