#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/files.h"

/// The hall's file helpers. Each throws when it fails, unless it says otherwise.
namespace Halmora::FileUtils {

using Text = const std::string&;
using Texts = std::vector<std::string>;

/// Makes the folder. False for an empty path.
bool EnsurePath(Text path);
bool PathExists(Text path);

/// At any depth, and in the folder itself.
Texts GetFiles(Text path, Text searchPatten);
Texts GetTopDirFiles(Text path, Text searchPatten);
/// A missing folder is logged, and gives none.
std::optional<Texts> GetDirectories(Text rootPath, Text searchpattern = "*",
                                    Platform::Files::Depth searchOption = Platform::Files::Depth::Top);

void CopyStream(std::istream& source, std::ostream& target);
/// Copies into the target, whose other files stay. A missing source does nothing.
void CopyDir(Text sourcePath, Text targetPath);
/// Deletes the folder's own files that have exactly this extension, such as ".zip".
void DelFiles(Text dir, Text extension);

/// A failure is logged, and gives false.
bool ByteArrayToFile(Text path, Platform::ByteSpan bytes);
/// These three need a path with a folder in it.
void WriteStringToFile(Text filePath, Text content);
void WriteStringListToFile(Text filePath, const Texts& lines);
void WriteVersionData(Text filePath, Text verStr);

/// For these three a failure is logged, and gives nothing. Empty lines are left out.
std::optional<std::string> ReadStringFromFile(Text filePath);
Texts ReadStringListFromFile(Text filePath);
std::string ReadVersionData(Text filePath);

/// In lower-case hexadecimal.
std::string GetMD5HashFromFile(Text fileName);
/// A text resource of the app's own package, read by the host layer.
std::string ReadFileFromAssets(Text filePath);

}  // namespace Halmora::FileUtils
