#pragma once

#include "fishing/vocabulary.h"

namespace Fish {

enum class GalleryPermission : int32_t { Denied, Granted, ShouldAsk };

struct HotUpdateUtility {
    using Text = const std::string&;

    /// The callback learns, in the next frame, whether the video was stored, and where.
    static GalleryPermission SaveVideoToGallery(Text filePath, Text album, Text fileName,
                                                Delegate<void(bool, Text)> callback);

    /// Copies a file of the read-only data, unless the copy exists. The rules call it by this spelling.
    static bool CopyStreammingFileToSandbox(Text streammingFileName, Text destFilePath);
};

}  // namespace Fish
