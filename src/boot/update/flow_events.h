#pragma once

#include <cstdint>

namespace Halmora {

enum class MJEResourceStates : int32_t {
    ApplicationInit,
    ResourceInit,
    ResourceManifest,
    CheckAppVersion,
    CreateDownloader,
    DownloadWebFiles,
    ClearUnusedFiles,
};

/// The loading window's ways back into the flow.
enum class MJEResourceOperation : int32_t {
    SelectLangOK,
    BeginDownloadWebFiles,
    TryUpdateManifest,
    TryDownloadWebFiles,
};

/// What the update flow raises on `Notification`. Listeners run inside the node that raises, and may change the state.
namespace FlowEvents {

inline constexpr char kStatesChange[] = "MJFSMStatesChange";  ///< With an `MJEResourceStates`.
inline constexpr char kManifestUpdateFailed[] = "MJFSMManifestUpdateFailedMsg";
inline constexpr char kFoundNewApp[] = "MJFSMFoundNewAppMsg";  ///< With its address, and an empty text.
inline constexpr char kLowStorageSpace[] = "MJFSMLowStorageSpaceMsg";
inline constexpr char kFoundUpdateFiles[] = "MJFSMFoundUpdateFilesMsg";  ///< With their size in bytes.
inline constexpr char kDownloadProgress[] = "MJFSMDownloadProgressMsg";  ///< With the bytes done, and their total.
inline constexpr char kWebFileDownloadFailed[] = "MJFSMWebFileDownloadFailedMsg";
/// The scripts have started: once on the first pass, and again after each change of content.
inline constexpr char kInitAssetBundleOk[] = "InitAssetBundleOk";

}  // namespace FlowEvents

}  // namespace Halmora
