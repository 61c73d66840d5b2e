/*
 * Stores a video in the device's gallery and copies bundled assets out to writable files. Failures
 * are logged and reported through a callback or a `false`, not as a gallery error thrown at the
 * caller.
 */
#include "fishing/shell/hotupdate/hot_update_utility.h"

#include "fishing/shell/account/framework_host.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/host/device.h"
#include "platform/storage/files.h"

namespace Fish {

using namespace Platform;

GalleryPermission HotUpdateUtility::SaveVideoToGallery(Text filePath, Text album, Text fileName,
                                                       Delegate<void(bool, Text)> callback) {
    std::string stored;
    try {
        stored = Device::Current().SaveToGallery(Files::Read(filePath), album, fileName);
    } catch (const Error& error) {
        // `stored` stays empty here, and that is what the callback later reads as failure.
        Log::Warning("The video was not saved: {}", error.what());
    }
    // The callback and path are captured by value, because the posted lambda runs after this call
    // has returned.
    if (callback) MainThread::Post([callback, stored] { callback(!stored.empty(), stored); });
    return GalleryPermission::Granted;
}

bool HotUpdateUtility::CopyStreammingFileToSandbox(Text streammingFileName, Text destFilePath) {
    // An existing file counts as done, whatever it contains.
    if (Files::Exists(destFilePath)) return true;
    const std::optional<Bytes> content = FrameworkHost::Sdk()->readAssetFile(streammingFileName);
    if (!content || content->empty()) {
        Log::Error("Failed copy streamming asset file : {}", streammingFileName);
        return false;
    }
    Files::Write(destFilePath, *content);
    Log::Info("Succeed copy streamming asset file : {}", streammingFileName);
    return true;
}

}  // namespace Fish
