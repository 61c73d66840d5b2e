#include "platform/packages/package_parameters.h"

#include <fstream>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Platform {

std::unique_ptr<std::istream> BundleServices::OpenReadStream(const Path& file) const {
    return std::make_unique<std::ifstream>(file, std::ios::binary);
}

Path BuiltInQuery::Find(const std::string& packageName, const std::string& fileName) const {
    const Path file = Path(Folders::ReadOnly()) / packageName / fileName;
    return Files::Exists(file) ? file : Path();
}

}  // namespace Platform
