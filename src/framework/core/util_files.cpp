#include "framework/assets/mj_asset.h"
#include "framework/core/util.h"
#include "framework/ports.h"
#include "platform/storage/folders.h"

// Files and paths.
namespace VelKit {

using namespace Platform;

std::string& Util::LocalFISHABPath() {
    static std::string path = Folders::ReadOnly() + "/FISH_AB";
    return path;
}

std::string& Util::DownFISHABPath() {
    static std::string path = Folders::Writable() + "/FISH_AB";
    return path;
}

std::string& Util::DownTempPath() {
    static std::string path = Folders::Writable() + "/Temp";
    return path;
}

bool Util::EnsurePath(Text dirPath) {
    if (!dirPath.empty()) Files::CreateFolder(dirPath);
    return !dirPath.empty();
}

bool Util::FileExists(Text filePath) { return Files::Exists(filePath); }
void Util::FileDelete(Text filePath) { Files::Delete(filePath); }
std::string Util::GetFileText(Text path) { return Files::ReadText(path); }
void Util::SaveFile(Text filePath, Text content) { Files::WriteText(filePath, content + "\n"); }

std::vector<std::string> Util::GetFiles(Text path, Text searchPattern, Files::Depth searchOption) {
    return Files::List(path, searchPattern, searchOption);
}

std::optional<std::string> Util::ReadjsonEditor(Text jsonfile, Text key) {
    if (!Files::Exists(jsonfile)) return {};
    const Json document = ParseJson(Files::ReadText(jsonfile), jsonfile);
    const Json* member = AsObject(document).if_contains(key);
    return member ? std::optional(TextForm(*member)) : std::nullopt;
}

std::string Util::GetBundleFile(Text path) {
    const std::string downloaded =
        fmt::format("{}/{}/{}", Folders::Writable(), FrameworkPorts::Get().config.osDir(), path);
    const bool isDownloaded = path.empty() ? Files::FolderExists(downloaded) : Files::Exists(downloaded);
    return isDownloaded ? downloaded : getOriginalPath() + "/" + path;
}

std::string Util::getOriginalPath() {
    return fmt::format("jar:file://{}!/assets/{}", Folders::ReadOnly(), FrameworkPorts::Get().config.osDir());
}

std::string Util::CDNDownPath() { return Folders::Writable() + "/Res/Download/"; }

void Util::CleanRemoteRes() {
    if (!Files::FolderExists(CDNDownPath())) return;
    Files::DeleteFolder(CDNDownPath());
    MJAsset::ClearAll();
}

}  // namespace VelKit
