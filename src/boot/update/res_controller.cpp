/*
 * Fills one process-wide JSON value from a list of digests and judges archives by it. checkFile
 * consults whatever the last InitABMd5Config stored, so the list has to be loaded first.
 */
#include "boot/update/res_controller.h"

#include "boot/download/file_utils.h"
#include "framework/core/logging.h"
#include "net/config/configs.h"
#include "platform/core/lasting.h"
#include "platform/json/json.h"
#include "platform/storage/folders.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

Json& md5_data() {
    static Lasting<Json> digests;
    return *digests;
}

std::string ArchiveFolderIn(const std::string& dataFolder) { return dataFolder + "/" + BaseConfigs::ABZipFilePath(); }

}  // namespace

void ResController::InitABMd5Config() {
    constexpr char kList[] = "/check.json";
    std::string jsonfile = ArchiveFolderIn(Folders::Writable()) + kList;
    // The fallback covers the list alone. checkFile looks for the archives in the writable folder
    // only, so an archive that is listed but present just in the read-only folder fails.
    if (!Files::Exists(jsonfile)) jsonfile = ArchiveFolderIn(Folders::ReadOnly()) + kList;
    md5_data() = ParseJson(Files::ReadText(jsonfile), jsonfile);
}

bool ResController::checkFile(const std::string& file_path) {
    const Json* digest = FindMember(md5_data(), file_path);
    if (!digest) {
        VAZizev::LogError("当前文件 （{0}） 不合法", file_path);
        return false;
    }
    const std::string file = Files::JoinInside(ArchiveFolderIn(Folders::Writable()), file_path);
    return Files::Exists(file) && FileUtils::GetMD5HashFromFile(file) == TextForm(*digest);
}

}  // namespace Halmora
