#include "platform/host/device.h"

#include "platform/core/lasting.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Platform {

Device& Device::Current() {
    static Lasting<Device> device;
    return *device;
}

std::string Device::SaveToGallery(ByteSpan content, const std::string& album, const std::string& fileName) const {
    std::string path =
        Files::JoinInside(Folders::Writable() + "/Gallery", album.empty() ? fileName : album + "/" + fileName);
    Files::Write(path, content);
    return path;
}

}  // namespace Platform
