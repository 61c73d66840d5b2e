/*
 * Makes uniquely named folders below the system's temporary folder, and redirects the platform's
 * data folders into one.
 */
#include "support/temp_dir.h"

#include "platform/core/guid.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Testing {

using namespace Platform;

TempDir::TempDir() : path(std::filesystem::temp_directory_path() / ("halmora-" + NewGuidDigits())) {
    Files::CreateFolder(path);
}

TempDir::~TempDir() {
    // Given an error code, `remove_all` reports a failed deletion there instead of throwing, which
    // would end the program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempDir::Write(std::string_view name, std::string_view content) const {
    Files::WriteText(*this / name, content);
    return *this / name;
}

TempData::TempData(ReadOnly readOnly) {
    Folders::SetWritable(writable);
    Folders::SetKeyFile(keyFile);
    if (readOnly == ReadOnly::Empty) {
        Files::CreateFolder(root / "shipped");
        Folders::SetReadOnly(root / "shipped");
    }
}

}  // namespace Testing
