#pragma once

#include <cstdint>
#include <string>

#include "platform/packages/services/message_service.h"

/// What the update flow and the boot window say to each other.
namespace Fish {

/// The names are keys of the boot texts, and go to analytics. Those from `QueryDiffData` on belong to a differential
/// update, which the flow does not perform.
enum class EResourceStates : int32_t {
    ApplicationInit,
    ResourceInit,
    ResourceManifest,
    CheckAppVersion,
    CreateDownloader,
    DownloadWebFiles,
    ClearUnusedFiles,
    StartGame,
    QueryDiffData,
    DownloadDiffConfig,
    DownloadDiffZip,
    MergeFiles,
    ImportFiles,
    MergeDone,
};

/// What the window asks of the flow.
enum class EResourceOperation : int32_t {
    SelectLangOK,
    BeginDownloadWebFiles,
    TryInitResource,
    TryUpdateManifest,
    TryDownloadWebFiles,
    BeginDownloadDiffFiles,
    TryQueryDiffData,
    TryDownloadDiffConfigFile,
    TryDownloadDiffZipFile,
};

/// The fields of each message. It travels as a `BootMessage` of them.
namespace ResourceEventMessageDefine {

// clang-format off
struct StatesChange { EResourceStates CurrentStates; };
struct ManifestUpdateSteps { int32_t Steps; };
struct FoundNewApp { bool ForceInstall; std::string InstallURL, NewVersion; };
struct FoundUpdateFiles { int32_t TotalCount; int64_t TotalSizeBytes; };
struct DownloadProgress {
    int32_t TotalDownloadCount, CurrentDownloadCount;
    int64_t TotalDownloadSizeBytes, CurrentDownloadSizeBytes;
};
struct ClearCacheProgress { int32_t Progress; };  ///< In percent.
struct ResourceInitFailed {};
struct ManifestUpdateFailed {};
struct WebFileDownloadFailed { std::string Name; };
struct LowStorageSpace {};
struct FoundDiffFiles { int64_t DownloadSize, NeedSpace; };
struct ParseDiffDataFailed {};
struct QueryDiffDataFailed {};
struct DiffConfigDownloadFailed { std::string Error; int64_t ErrorCode; };
struct DiffZipDownloadFailed { std::string Error; int64_t ErrorCode; };
struct DiffDownloadProgress { int64_t TotalDownloadBytes; uint64_t CurrentDownloadBytes; };
struct MergeProgress { float Progress; };  ///< From 0 to 1.
struct ImportProgress { int32_t TotalCount, CurrentCount; };
struct SelectLanguage {};
// clang-format on

}  // namespace ResourceEventMessageDefine

template <class Fields>
struct BootMessage : Platform::EventMessage, Fields {
    explicit BootMessage(Fields fields) : Fields(std::move(fields)) {}
};

/// Each message is handled inside the call that sends it, so the flow may have moved on when that returns.
namespace ResourceEventDispatcher {

namespace Define = ResourceEventMessageDefine;
using Text = const std::string&;

template <class Fields>
void Send(Fields fields) {
    Platform::MessageService::SendMessage(BootMessage(std::move(fields)));
}

inline void SendStepsChangeMsg(EResourceStates currentStates) { Send(Define::StatesChange{currentStates}); }
inline void SendManifestUpdateStepsMsg(int32_t steps) { Send(Define::ManifestUpdateSteps{steps}); }
inline void SendFoundNewAppMsg(bool forceInstall, Text installURL, Text newVersion) {
    Send(Define::FoundNewApp{forceInstall, installURL, newVersion});
}
inline void SendFoundUpdateFilesMsg(int32_t totalCount, int64_t totalSizeBytes) {
    Send(Define::FoundUpdateFiles{totalCount, totalSizeBytes});
}
inline void SendDownloadProgressMsg(int32_t totalCount, int32_t currentCount, int64_t totalBytes,
                                    int64_t currentBytes) {
    Send(Define::DownloadProgress{totalCount, currentCount, totalBytes, currentBytes});
}
inline void SendClearCacheProgressMsg(int32_t progress) { Send(Define::ClearCacheProgress{progress}); }
inline void SendResourceInitFailedMsg() { Send(Define::ResourceInitFailed{}); }
inline void SendManifestUpdateFailedMsg() { Send(Define::ManifestUpdateFailed{}); }
inline void SendWebFileDownloadFailedMsg(Text fileName, Text /*error*/) {
    Send(Define::WebFileDownloadFailed{fileName});
}
inline void SendLowStorageSpaceMsg() { Send(Define::LowStorageSpace{}); }
inline void SendFoundDiffFilesMsg(int64_t downloadSize, int64_t needSpace) {
    Send(Define::FoundDiffFiles{downloadSize, needSpace});
}
inline void SendParseDiffDataFailedMsg() { Send(Define::ParseDiffDataFailed{}); }
inline void SendQueryDiffDataFailedMsg() { Send(Define::QueryDiffDataFailed{}); }
inline void SendDiffConfigDownloadFailedMsg(Text error, int64_t errorCode) {
    Send(Define::DiffConfigDownloadFailed{error, errorCode});
}
inline void SendDiffZipDownloadFailedMsg(Text error, int64_t errorCode) {
    Send(Define::DiffZipDownloadFailed{error, errorCode});
}
inline void SendDiffDownloadProgressMsg(int64_t totalDownloadBytes, uint64_t currentDownloadBytes) {
    Send(Define::DiffDownloadProgress{totalDownloadBytes, currentDownloadBytes});
}
inline void SendMergeProgressMsg(float progress) { Send(Define::MergeProgress{progress}); }
inline void SendImportProgressMsg(int32_t totalCount, int32_t currentCount, int64_t /*totalBytes*/,
                                  int64_t /*currentBytes*/) {
    Send(Define::ImportProgress{totalCount, currentCount});
}
inline void SendSelectLanguageMsg() { Send(Define::SelectLanguage{}); }

}  // namespace ResourceEventDispatcher
}  // namespace Fish
