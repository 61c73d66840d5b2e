#pragma once

#include <map>
#include <string>

#include "platform/core/bytes.h"

namespace Platform {

enum class Reachability { None, Carrier, LocalNetwork };

/// The handset as the app sees it. On a desktop these are plain values, which a test or a driver sets. Main thread
/// only.
struct Device {
    static Device& Current();

    /// There is no motor, so vibrations are counted.
    void Vibrate() { ++vibrations; }

    /// Puts a file into an album of the gallery, the folder "Gallery" of the writable data folder, and gives its path.
    /// Throws when the names would lead out of the gallery, or the file cannot be written.
    std::string SaveToGallery(ByteSpan content, const std::string& album, const std::string& fileName) const;

    /// Tells the media scanner of a new file. There is no picture library to update, so it is only noted.
    void ScanMedia(const std::string& path, const std::string& mimeType) { scannedMedia[path] = mimeType; }

    std::string model = "Linux PC";
    std::string operatingSystem = "Linux";
    int processorMegahertz = 2800;
    int processorCount = 8;
    int memoryMegabytes = 8192;
    Reachability reachability = Reachability::LocalNetwork;
    std::string language = "ChineseSimplified";
    int vibrations = 0;
    std::map<std::string, std::string> scannedMedia;  ///< The type of each file, by its path.
    int64_t freeSpace = -1;                           ///< In megabytes. While it is negative, the disk is asked.
    bool notificationsEnabled = true;
};

}  // namespace Platform
