#include "boot/download/file_utils.h"

#include <istream>
#include <ostream>

#include "framework/core/logging.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/crypto/digest.h"
#include "platform/host/host.h"

namespace Halmora::FileUtils {

using namespace Platform;
using VelKit::VAZizev;

bool EnsurePath(Text path) {
    if (path.empty()) return false;
    Files::CreateFolder(path);
    return true;
}

bool PathExists(Text path) { return Files::FolderExists(path); }

Texts GetFiles(Text path, Text searchPatten) { return Files::List(path, searchPatten, Files::Depth::All); }

Texts GetTopDirFiles(Text path, Text searchPatten) { return Files::List(path, searchPatten); }

std::optional<Texts> GetDirectories(Text rootPath, Text searchpattern, Files::Depth searchOption) {
    if (PathExists(rootPath)) return Files::ListFolders(rootPath, searchpattern, searchOption);
    VAZizev::LogError("Directory does not exist ({0})", rootPath);
    return {};
}

void CopyStream(std::istream& source, std::ostream& target) {
    char chunk[1024];
    while (source.read(chunk, sizeof chunk).gcount() > 0) target.write(chunk, source.gcount());
}

void CopyDir(Text sourcePath, Text targetPath) {
    if (!PathExists(sourcePath)) return;
    // Listed first, in case the target lies inside the source.
    const Texts folders = Files::ListFolders(sourcePath);
    const auto inTarget = [&](Text entry) { return Path(targetPath) / Path(entry).filename(); };
    Files::CreateFolder(targetPath);
    for (Text file : Files::List(sourcePath)) Files::Copy(file, inTarget(file));
    for (Text folder : folders) CopyDir(folder, inTarget(folder));
}

void DelFiles(Text dir, Text extension) {
    if (!PathExists(dir)) return;
    for (Text file : Files::List(dir)) {
        if (Path(file).extension() == extension) Files::Delete(file);
    }
}

bool ByteArrayToFile(Text path, ByteSpan bytes) {
    try {
        Files::Write(path, bytes);
        return true;
    } catch (const IoError& error) {
        VAZizev::LogError("Exception caught in process: [{0}]", error.what());
        return false;
    }
}

void WriteStringToFile(Text filePath, Text content) {
    if (!Contains(filePath, '/')) throw ArgumentError("\"{}\" has no folder in it", filePath);
    Files::WriteText(filePath, content);
}

void WriteStringListToFile(Text filePath, const Texts& lines) {
    WriteStringToFile(filePath, lines.empty() ? "" : Join(lines, "\n") + "\n");
}

void WriteVersionData(Text filePath, Text verStr) { WriteStringListToFile(filePath, {verStr}); }

std::optional<std::string> ReadStringFromFile(Text filePath) {
    try {
        return Files::ReadText(filePath);
    } catch (const IoError& error) {
        Log::Error(error.what());
        return {};
    }
}

Texts ReadStringListFromFile(Text filePath) {
    return SplitAny(ReadStringFromFile(filePath).value_or(""), "\r\n", EmptyPieces::Drop);
}

std::string ReadVersionData(Text filePath) {
    for (Text line : ReadStringListFromFile(filePath)) {
        if (!IsBlank(line)) return Trim(line);
    }
    return "";
}

std::string GetMD5HashFromFile(Text fileName) {
    try {
        return ToHex(Digest(Digest::Md5).AddFile(fileName).Finish());
    } catch (const IoError& error) {
        throw IoError("GetMD5HashFromFile() fail, error:{}", error.what());
    }
}

std::string ReadFileFromAssets(Text filePath) { return Host::readFromResource(filePath); }

}  // namespace Halmora::FileUtils
