#pragma once

#include "boot/update/flow_node.h"

namespace Halmora {

// The second half of the update flow: fetching what is missing.

/// Finds what is missing, and whether there is room for it.
class MJFsmCreateDownloader : public FlowNode {
public:
    static constexpr char kName[] = "MJFsmCreateDownloader";
    MJFsmCreateDownloader()
        : FlowNode(kName, MJEResourceStates::CreateDownloader, "BILOG_EVENT_LOAD_MJFSMCREATEDOWNLOADER") {}

private:
    void Begin() override;
    static int64_t GetNeedDownloadTotalSize();
    static bool CheckMobileStorageSpaceEnough(int64_t totalDownloadSize);
};

/// Runs the download, which ends when the node is left.
class MJFsmDownloadWebFiles : public FlowNode {
public:
    static constexpr char kName[] = "MJFsmDownloadWebFiles";
    MJFsmDownloadWebFiles()
        : FlowNode(kName, MJEResourceStates::DownloadWebFiles, "BILOG_EVENT_LOAD_MJFSMDOWNLOADWEBFILES") {}

    void OnExit() override;

private:
    void Begin() override;
    Platform::Routine Download();

    Ref<Platform::Downloader> downloader;
};

/// Everything that the hall needs is on the device.
class MJFsmResourceDone : public FlowNode {
public:
    static constexpr char kName[] = "MJFsmResourceDone";
    MJFsmResourceDone() : FlowNode(kName, {}, "") {}

private:
    void Begin() override;
};

/// Starts to delete the files of the version that was replaced.
class MJFsmClearUnusedFiles : public FlowNode {
public:
    static constexpr char kName[] = "MJFsmClearUnusedFiles";
    MJFsmClearUnusedFiles() : FlowNode(kName, MJEResourceStates::ClearUnusedFiles, "") {}

private:
    void Begin() override;
};

}  // namespace Halmora
